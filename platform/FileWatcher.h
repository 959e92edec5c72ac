#pragma once

#include <QObject>
#include <QStringList>

class QFileSystemWatcher;

namespace platform {

// Tells when files may have changed on disk: written in place, replaced,
// removed or made again. It watches the files and the folders holding them
// (a file replaced by renaming another over it shows only in its folder), so
// `changed` also comes for other files of those folders: receivers compare
// what they care about. Nothing is set up until there is a file to watch.
class FileWatcher : public QObject {
    Q_OBJECT
public:
    explicit FileWatcher(QObject* parent = nullptr);

    // Watches exactly these files from now on. Call again after `changed`:
    // a file replaced or removed drops out of the system's watch.
    void watch(const QStringList& files);

Q_SIGNALS:
    void changed();

private:
    QFileSystemWatcher* m_watcher = nullptr;
};

} // namespace platform
