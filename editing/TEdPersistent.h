#pragma once

#include <QString>
#include <QStringList>

// A copy of the history file's lines, bound to the file. Several holders
// share one file: each writes only its own section and leaves the others as
// they stand in the file.
//
// Nothing is read until a section is first asked for. A file larger than
// MaxBytes (a history holds a few dozen entries) or one that cannot be read
// is refused: it is neither read nor written, and errorString() says why.
class TEdPersistent {
public:
    static constexpr qint64 MaxBytes = 4 * 1024 * 1024;

    explicit TEdPersistent(const QString& path);

    QString path() const { return m_path; }
    // From the copy read at the first call (which creates the file empty
    // when there is none) or at this holder's last write.
    QStringList readSection(const QString& header);
    // Reads the file again, replaces the section and saves. False when the
    // file was refused or could not be written (see errorString()); the copy
    // is updated anyway.
    bool writeSection(const QString& header, const QStringList& entries);
    bool refused() const { return m_refused; }
    QString errorString() const { return m_error; }

private:
    void load();
    void reload();

    QString m_path;
    QStringList m_lines;
    QString m_error;
    bool m_loaded = false;
    bool m_refused = false;
};
