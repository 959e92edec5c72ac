#pragma once

#include <QString>
#include <QStringList>

// A copy of the history file's lines, bound to the file. Several holders
// share one file: each writes only its own section and leaves the others as
// they stand in the file.
class TEdPersistent {
public:
    // Reads the file; creates it empty when it does not exist.
    explicit TEdPersistent(const QString& path);

    QString path() const { return m_path; }
    // From the copy read at creation or at this holder's last write.
    QStringList readSection(const QString& header) const;
    // Reads the file again, replaces the section and saves. False when the
    // file could not be written (see errorString()); the copy is updated anyway.
    bool writeSection(const QString& header, const QStringList& entries);
    QString errorString() const { return m_error; }

private:
    void reload();

    QString m_path;
    QStringList m_lines;
    QString m_error;
};
