/*
 * Lists, loads, saves and deletes sheet files in the user's folder and the shipped folder, both
 * named "stylesheets" under their data directories. list() gathers the user's files first, so a
 * shipped file whose name matches one, ignoring case, is skipped; it then sorts the entries by
 * name, ignoring case.
 */
#include "dialogs/SheetFolder.h"

#include "platform/AtomicFile.h"
#include "platform/FolderFiles.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace SheetFolder {

namespace {
const QString FolderName = QStringLiteral("stylesheets");
const QString SuffixText = QString::fromLatin1(Suffix);

void addFrom(QList<Entry>& entries, const QString& folder, bool shipped)
{
    for (const QString& file : platform::filesWithSuffix(folder, SuffixText)) {
        // Chops the suffix's length off the file name, so "Plain.CSS" gives the name "Plain".
        const QString name = file.chopped(SuffixText.size());
        // Matching ignores case, so "Plain" in the user's folder hides a shipped "PLAIN".
        const bool known = std::any_of(entries.begin(), entries.end(), [&name](const Entry& e) {
            return e.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            entries.append({name, folder + QLatin1Char('/') + file, shipped});
    }
}
} // namespace

QString userFolder()
{
    return platform::paths::userDataDir() + QLatin1Char('/') + FolderName;
}

QString shippedFolder()
{
    return platform::paths::sharedDataDir() + QLatin1Char('/') + FolderName;
}

QList<Entry> list()
{
    QList<Entry> entries;
    addFrom(entries, userFolder(), false);
    addFrom(entries, shippedFolder(), true);
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

SheetParse load(const QString& path)
{
    // One byte past the limit is enough to tell a file too large.
    const std::optional<QByteArray> bytes = platform::readFileHead(path, SheetFile::SizeLimit + 1);
    // A file that cannot be read gives only an error and no record.
    if (!bytes) {
        SheetParse failed;
        failed.error = QStringLiteral("Cannot open file \"%1\".").arg(path);
        return failed;
    }
    return SheetFile::parse(*bytes);
}

void save(const QString& path, const SheetRecord& record)
{
    platform::writeFileAtomically(path, SheetFile::format(record));
}

bool remove(const Entry& entry)
{
    // Shipped files are never deleted; the call reports false without touching them.
    if (entry.shipped)
        return false;
    return platform::removeFile(entry.path);
}

} // namespace SheetFolder
