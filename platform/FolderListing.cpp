#include "platform/FolderListing.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>

namespace platform {

namespace {

constexpr int BatchSize = 2000;

// The folder tree shows folders only, all with one picture. The standard
// provider looks up every entry's type, files too, in the type database,
// whose lock the window's own lookups then wait for.
class FolderOnlyIcons : public QAbstractFileIconProvider {
public:
    FolderOnlyIcons() : m_folder(QFileIconProvider().icon(QFileIconProvider::Folder)) {}
    QIcon icon(IconType type) const override { return type == Folder ? m_folder : QIcon(); }
    QIcon icon(const QFileInfo& info) const override { return info.isDir() ? m_folder : QIcon(); }
    QString type(const QFileInfo& info) const override
    {
        return info.isDir() ? QStringLiteral("Folder") : QStringLiteral("File");
    }

private:
    const QIcon m_folder;
};

} // namespace

FolderLister::FolderLister(QObject* parent) : QObject(parent) {}

FolderLister::~FolderLister() = default;

QList<FolderEntry> FolderLister::read(const QString& folder)
{
    QList<FolderEntry> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        FolderEntry entry;
        entry.name = info.fileName();
        entry.isFolder = info.isDir();
        entry.size = entry.isFolder ? 0 : info.size();
        entry.modified = info.lastModified();
        entries << std::move(entry);
    }
    // Keys made once: comparing with a collator per pair is several times slower.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(entries.size());
    for (qsizetype n = 0; n < entries.size(); ++n)
        // Folded first: under the C locale the collator orders by code point, capitals first.
        keys.emplace_back(collator.sortKey(entries.at(n).name.toCaseFolded()), n);
    std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        const bool fa = entries.at(a.second).isFolder, fb = entries.at(b.second).isFolder;
        if (fa != fb)
            return fa;
        return a.first.compare(b.first) < 0;
    });
    QList<FolderEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto& key : keys)
        sorted << std::move(entries[key.second]);
    return sorted;
}

void FolderLister::list(const QString& folder)
{
    m_folder = folder;
    const quint64 generation = ++m_generation;
    Q_EMIT started();
    QPointer<FolderLister> self(this);
    QThreadPool::globalInstance()->start([self, folder, generation] {
        const bool readable = QFileInfo(folder).isReadable() && QFileInfo(folder).isDir();
        const QList<FolderEntry> entries = read(folder);
        // Handed over in batches, each its own event, so the window paints
        // and takes the user's input between them.
        for (qsizetype from = 0; from < entries.size(); from += BatchSize) {
            const QList<FolderEntry> part = entries.mid(from, BatchSize);
            QMetaObject::invokeMethod(qApp, [self, generation, part] {
                if (self && self->m_generation == generation)
                    Q_EMIT self->batch(part);
            }, Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(qApp, [self, generation, readable] {
            if (self && self->m_generation == generation)
                Q_EMIT self->finished(readable);
        }, Qt::QueuedConnection);
    });
}

QString renameEntry(const QString& folder, const QString& from, const QString& to)
{
    if (to.isEmpty() || to.contains(QLatin1Char('/')) || to == QLatin1String(".") || to == QLatin1String(".."))
        return QStringLiteral("'%1' is not a valid name.").arg(to);
    const QString target = folder + QLatin1Char('/') + to;
    // QFile::rename refuses an existing target, but a name differing only in
    // case from the old one is a rename of its own.
    if (QFileInfo::exists(target) && from != to)
        return QStringLiteral("A file named '%1' already exists.").arg(to);
    if (!QFile::rename(folder + QLatin1Char('/') + from, target))
        return QStringLiteral("'%1' could not be renamed.").arg(from);
    return {};
}

QAbstractItemModel* folderTreeModel(QObject* parent)
{
    auto* model = new QFileSystemModel(parent);
    // Gone with the model, once its reading thread has stopped.
    auto* icons = new FolderOnlyIcons;
    model->setIconProvider(icons);
    QObject::connect(model, &QObject::destroyed, [icons] { delete icons; });
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model->setReadOnly(true);
    model->setRootPath(QStringLiteral("/"));
    return model;
}

QString folderTreePath(const QAbstractItemModel* model, const QModelIndex& index)
{
    const auto* fs = qobject_cast<const QFileSystemModel*>(model);
    return fs ? fs->filePath(index) : QString();
}

QModelIndex folderTreeIndex(const QAbstractItemModel* model, const QString& path)
{
    const auto* fs = qobject_cast<const QFileSystemModel*>(model);
    return fs ? fs->index(path) : QModelIndex();
}

} // namespace platform
