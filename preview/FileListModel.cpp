/*
 * Lists a folder into a four-column table model, filtered by name patterns. The folder lister
 * delivers entries in batches. Each batch is cut into chunks of FeedSize, and a zero-interval
 * timer appends one chunk per turn of the event loop; listed fires only once the lister has
 * finished and the queue is drained. m_all holds every entry read and m_shown the indices into
 * m_all of the rows on show, so a new filter rebuilds only m_shown. Names can be edited in place,
 * which renames the entry on disk.
 */
#include "preview/FileListModel.h"

#include <QFileIconProvider>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>

NamePatterns::NamePatterns(const QStringList& patterns)
{
    for (const QString& pattern : patterns) {
        // "*.*" or "*" anywhere in the list shows every name, whatever the other patterns are.
        if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*")) {
            m_all = true;
        } else if (pattern.startsWith(QLatin1String("*.")) && !pattern.mid(1).contains(QLatin1Char('*'))
                   && !pattern.contains(QLatin1Char('?')) && !pattern.contains(QLatin1Char('['))) {
            m_suffixes << pattern.mid(1);
        } else {
            m_wildcards << pattern;
        }
    }
    // An empty pattern list also shows every name.
    if (patterns.isEmpty())
        m_all = true;
}

bool NamePatterns::matches(const QString& name) const
{
    if (m_all)
        return true;
    for (const QString& suffix : m_suffixes)
        if (name.size() > suffix.size() - 1 && name.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    for (const QString& wildcard : m_wildcards) {
        // The wildcard has to match the whole name, without regard to case.
        const QRegularExpression rx(QRegularExpression::wildcardToRegularExpression(wildcard),
                                    QRegularExpression::CaseInsensitiveOption);
        if (rx.match(name).hasMatch())
            return true;
    }
    return false;
}

FileListModel::FileListModel(QObject* parent) : QAbstractTableModel(parent)
{
    // Batches that arrive together are shown one per turn of the event loop:
    // handled in one go they would hold the window up as long as all of them.
    m_feed.setInterval(0);
    connect(&m_feed, &QTimer::timeout, this, &FileListModel::showNextBatch);
    connect(&m_lister, &platform::FolderLister::started, this, [this] {
        // A new listing, including one from refresh, empties the model and drops the chunks and
        // any end still queued from the previous listing, all in one reset.
        beginResetModel();
        m_all.clear();
        m_shown.clear();
        m_pending.clear();
        m_feed.stop();
        m_finished.reset();
        m_loading = true;
        endResetModel();
    });
    connect(&m_lister, &platform::FolderLister::batch, this, [this](const QList<platform::FolderEntry>& entries) {
        // Example: a batch of 2500 entries is queued as chunks of 1000, 1000 and 500 and shown
        // over three timer turns.
        for (qsizetype from = 0; from < entries.size(); from += FeedSize)
            m_pending.enqueue(entries.mid(from, FeedSize));
        m_feed.start();
    });
    connect(&m_lister, &platform::FolderLister::finished, this, [this](bool readable) {
        m_finished = readable;
        // While chunks are still queued, the end is left to showNextBatch, so listed never fires
        // before the last rows are in; with none queued, it fires at once.
        if (m_pending.isEmpty())
            showNextBatch();
    });
}

void FileListModel::showNextBatch()
{
    // Takes one chunk per call; the timer is stopped only once the queue is empty.
    if (!m_pending.isEmpty())
        addBatch(m_pending.dequeue());
    if (!m_pending.isEmpty())
        return;
    m_feed.stop();
    if (m_finished) {
        const bool readable = *m_finished;
        // Cleared before the emit so the same end is reported only once.
        m_finished.reset();
        m_loading = false;
        Q_EMIT listed(readable);
    }
}

void FileListModel::setFolder(const QString& folder)
{
    m_folder = folder;
    m_lister.list(folder);
}

void FileListModel::refresh()
{
    // Does nothing before a folder has been set.
    if (!m_folder.isEmpty())
        m_lister.list(m_folder);
}

void FileListModel::setPatterns(const QStringList& patterns)
{
    beginResetModel();
    m_patterns = NamePatterns(patterns);
    m_shown.clear();
    // Folders are kept whatever the patterns are; only files are tested.
    for (int n = 0; n < m_all.size(); ++n)
        if (m_all.at(n).isFolder || m_patterns.matches(m_all.at(n).name))
            m_shown << n;
    endResetModel();
}

void FileListModel::addBatch(const QList<platform::FolderEntry>& entries)
{
    QList<int> shown;
    // Indices in m_shown point into m_all, so a batch's entries are numbered from the current end
    // of m_all. Example: with 1000 entries read and 300 shown, matches at batch positions 0 and 5
    // become 1000 and 1005 and take rows 300 and 301.
    const int first = int(m_all.size());
    for (int n = 0; n < entries.size(); ++n)
        if (entries.at(n).isFolder || m_patterns.matches(entries.at(n).name))
            shown << first + n;
    m_all += entries;
    // Entries that do not match are still kept in m_all, so a later setPatterns can show them.
    if (shown.isEmpty())
        return;
    beginInsertRows({}, int(m_shown.size()), int(m_shown.size() + shown.size() - 1));
    m_shown += shown;
    endInsertRows();
}

QString FileListModel::path(int row) const
{
    // Adds a slash only when the folder does not already end with one.
    return m_folder + (m_folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + entry(row).name;
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int FileListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QIcon FileListModel::iconFor(const platform::FolderEntry& entry) const
{
    static const QFileIconProvider provider;
    if (entry.isFolder)
        return provider.icon(QFileIconProvider::Folder);
    // By the name's type only, one lookup per suffix: reading each file's
    // contents to guess its type would cost a read per row.
    const qsizetype dot = entry.name.lastIndexOf(QLatin1Char('.'));
    // The suffix is the text after the last dot, lower-cased. A name whose only dot is its first
    // character, such as ".profile", has no suffix, and all such names share the empty key.
    const QString suffix = dot > 0 ? entry.name.mid(dot + 1).toLower() : QString();
    auto it = m_icons.constFind(suffix);
    if (it != m_icons.constEnd())
        return *it;
    static const QMimeDatabase mimes;
    const QMimeType type = mimes.mimeTypeForFile(entry.name, QMimeDatabase::MatchExtension);
    // Uses the theme icon for the exact type, else the one for its generic type, else the
    // provider's plain file icon; the result is cached per suffix.
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (icon.isNull())
        icon = provider.icon(QFileIconProvider::File);
    m_icons.insert(suffix, icon);
    return icon;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    // Rows beyond m_shown give no data, so an index kept across a reset reads as empty.
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const platform::FolderEntry& e = entry(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (index.column()) {
        case 0:
            return e.name;
        case 1:
            return e.isFolder ? QString() : QLocale().formattedDataSize(e.size);
        case 2: {
            if (e.isFolder)
                return QStringLiteral("Folder");
            const qsizetype dot = e.name.lastIndexOf(QLatin1Char('.'));
            // Example: "page.htm" shows "HTM File", while "README" and ".profile" show "File".
            return dot > 0 ? e.name.mid(dot + 1).toUpper() + QStringLiteral(" File") : QStringLiteral("File");
        }
        case 3:
            return QLocale().toString(e.modified, QLocale::ShortFormat);
        }
    }
    if (role == Qt::DecorationRole && index.column() == 0)
        return iconFor(e);
    if (role == Qt::TextAlignmentRole && index.column() == 1)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* names[] = {"Name", "Size", "Type", "Modified"};
    // Sections outside 0 to 3 have no caption.
    return section >= 0 && section < 4 ? QString::fromLatin1(names[section]) : QVariant();
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool FileListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != 0)
        return false;
    const QString to = value.toString();
    // The row maps through m_shown to its entry in m_all, which is renamed in place.
    platform::FolderEntry& e = m_all[m_shown.at(index.row())];
    if (to == e.name)
        return false;
    // An empty reason means the rename on disk succeeded; otherwise the reason is signalled and
    // the entry keeps its old name.
    const QString reason = platform::renameEntry(m_folder, e.name, to);
    if (!reason.isEmpty()) {
        Q_EMIT renameRefused(reason);
        return false;
    }
    e.name = to;
    // The whole row is reported as changed, since the type column and the icon follow the name.
    Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}
