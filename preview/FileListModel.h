#pragma once

#include "platform/FolderListing.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QQueue>
#include <QStringList>
#include <QTimer>

#include <optional>

// Whether a file name matches one of the patterns ("*.HTML", "*.*"), without
// regard to case; folders are always shown.
class NamePatterns {
public:
    explicit NamePatterns(const QStringList& patterns = {});
    bool matches(const QString& name) const;
    bool matchesAll() const { return m_all; }

private:
    bool m_all = false;
    QStringList m_suffixes; // ".html" for "*.html", compared at the end of the name
    QStringList m_wildcards; // other patterns, matched as wildcards
};

// The file list of a local files panel: a folder's entries, filtered by the
// patterns, with name, size, type and date columns.
class FileListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FileListModel(QObject* parent = nullptr);

    void setFolder(const QString& folder);
    QString folder() const { return m_folder; }
    // Shows only the files matching the patterns ("*.*": all).
    void setPatterns(const QStringList& patterns);
    // Reads the folder again.
    void refresh();

    const platform::FolderEntry& entry(int row) const { return m_all.at(m_shown.at(row)); }
    QString path(int row) const;
    bool loading() const { return m_loading; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

Q_SIGNALS:
    // The listing is complete (also after a refresh); false when the folder could not be read.
    void listed(bool readable);
    void renameRefused(const QString& reason);

private:
    void addBatch(const QList<platform::FolderEntry>& entries);
    void showNextBatch();
    QIcon iconFor(const platform::FolderEntry& entry) const;

    platform::FolderLister m_lister;
    QString m_folder;
    NamePatterns m_patterns;
    QList<platform::FolderEntry> m_all;
    QList<int> m_shown;
    bool m_loading = false;
    // Entries read but not shown yet, in rows of at most FeedSize; the
    // listing's end once they are shown.
    static constexpr qsizetype FeedSize = 1000;
    QQueue<QList<platform::FolderEntry>> m_pending;
    QTimer m_feed;
    std::optional<bool> m_finished;
    mutable QHash<QString, QIcon> m_icons;
};
