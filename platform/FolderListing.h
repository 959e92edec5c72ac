#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class QAbstractItemModel;

namespace platform {

struct FolderEntry {
    QString name;
    bool isFolder = false;
    qint64 size = 0;
    QDateTime modified;
};

// Lists folders on a worker thread: the entries arrive sorted (folders
// first, then by name without case) in batches, so a folder of tens of
// thousands of files never holds up the window.
class FolderLister : public QObject {
    Q_OBJECT
public:
    explicit FolderLister(QObject* parent = nullptr);
    ~FolderLister() override;

    // Starts listing the folder; batches of an earlier listing still on
    // their way are dropped.
    void list(const QString& folder);
    QString folder() const { return m_folder; }

    // The folder's entries read at once, sorted as above (benchmarks, tests).
    static QList<FolderEntry> read(const QString& folder);

Q_SIGNALS:
    // The listing of folder() begins: what was shown goes.
    void started();
    void batch(const QList<platform::FolderEntry>& entries);
    // Every entry has arrived; `readable` is false when the folder could not be read.
    void finished(bool readable);

private:
    QString m_folder;
    quint64 m_generation = 0;
};

// Renames an entry of a folder; a name holding "/" or one that exists is
// refused. Returns the reason for a refusal, empty when renamed.
QString renameEntry(const QString& folder, const QString& from, const QString& to);

// A model of the folder tree (folders only), read in the background.
QAbstractItemModel* folderTreeModel(QObject* parent);
QString folderTreePath(const QAbstractItemModel* model, const QModelIndex& index);
QModelIndex folderTreeIndex(const QAbstractItemModel* model, const QString& path);

} // namespace platform
