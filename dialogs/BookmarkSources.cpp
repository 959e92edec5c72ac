/*
 * Finds browser bookmark sources under the user's home and configuration folders and reads them
 * all into one Found record. profileFiles looks one level below each base folder for a named file;
 * firefoxDatabases and chromiumFiles give it their bases, and browserBookmarks reads each file it
 * returns, Firefox databases before Chromium files, then the favourites folder. bookmarkFile and
 * rememberBookmarkFile read and write the single stored bookmarks file under "URLBuilder" /
 * "BookmarkFile".
 */
#include "dialogs/BookmarkSources.h"

#include "dialogs/BookmarkReader.h"
#include "dialogs/FirefoxPlaces.h"
#include "platform/Paths.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

namespace BookmarkSources {

namespace {

// Every immediate sub-folder of each base holding `fileName`, by name.
QStringList profileFiles(const QStringList& bases, const QString& fileName)
{
    QStringList files;
    for (const QString& base : bases) {
        const QDir dir(base);
        // Hidden is included so profile folders whose names begin with a dot are listed too; a
        // base that does not exist lists nothing, and sorting by name keeps the order of results
        // the same from run to run.
        for (const QString& profile : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
            const QString file = dir.filePath(profile + QLatin1Char('/') + fileName);
            if (QFileInfo(file).isFile())
                files.append(file);
        }
    }
    return files;
}

} // namespace

QStringList firefoxDatabases(const QString& home)
{
    // The three bases are scanned in this order, so a profile found under more than one of them is
    // read once for each.
    return profileFiles({home + QStringLiteral("/.mozilla/firefox"),
                         home + QStringLiteral("/snap/firefox/common/.mozilla/firefox"),
                         home + QStringLiteral("/.var/app/org.mozilla.firefox/.mozilla/firefox")},
                        QStringLiteral("places.sqlite"));
}

QStringList chromiumFiles(const QString& home, const QString& configHome)
{
    QStringList bases;
    // Each name is a path below configHome; for Brave the profiles are the folders one level below
    // "BraveSoftware/Brave-Browser".
    for (const char* browser : {"chromium", "google-chrome", "google-chrome-beta", "google-chrome-unstable",
                                "BraveSoftware/Brave-Browser", "microsoft-edge", "vivaldi"})
        bases.append(configHome + QLatin1Char('/') + QLatin1String(browser));
    bases.append(home + QStringLiteral("/snap/chromium/common/chromium"));
    bases.append(home + QStringLiteral("/.var/app/org.chromium.Chromium/config/chromium"));
    bases.append(home + QStringLiteral("/.var/app/com.google.Chrome/config/google-chrome"));
    return profileFiles(bases, QStringLiteral("Bookmarks"));
}

Found browserBookmarks(const QString& home, const QString& configHome, const QString& favouritesFolder)
{
    Found found;
    QString problem;
    // One `problem` string serves every read and is appended only when a read returns false;
    // sources counts every file found, whether or not it reads.
    for (const QString& file : firefoxDatabases(home)) {
        ++found.sources;
        if (!FirefoxPlaces::read(file, found.entries, &problem))
            found.problems.append(problem);
    }
    for (const QString& file : chromiumFiles(home, configHome)) {
        ++found.sources;
        if (!BookmarkReader::readChromiumFile(file, found.entries, &problem))
            found.problems.append(problem);
    }
    // The favourites folder counts as one source but never adds a problem, since readBookmarks
    // reports no failure; an empty path skips it.
    if (!favouritesFolder.isEmpty() && QFileInfo(favouritesFolder).isDir()) {
        ++found.sources;
        BookmarkReader::readBookmarks(favouritesFolder, found.entries, BookmarkReader::FavouritesTree);
    }
    return found;
}

Found userBrowserBookmarks()
{
    // An empty system root gives an empty favourites path, which browserBookmarks skips; otherwise
    // the folder is the root with "/Favorites" appended.
    const QString systemRoot = ReadSystemRoot();
    return browserBookmarks(QDir::homePath(), platform::paths::configHome(),
                            systemRoot.isEmpty() ? QString() : systemRoot + QStringLiteral("/Favorites"));
}

QString bookmarkFile()
{
    const QString picked = readConfig(QStringLiteral("URLBuilder"), QStringLiteral("BookmarkFile"));
    // A stored path wins only while it still names a file; a deleted or moved one falls through to
    // the Netscape folder.
    if (!picked.isEmpty() && QFileInfo(picked).isFile())
        return picked;
    const QString netscape = ReadNetscapePath();
    if (netscape.isEmpty())
        return QString();
    const QDir dir(netscape);
    // QDir name filters match without regard to letter case unless CaseSensitive is given, so
    // "BOOKMARK.HTM" matches too; when several names match, the first in name order is taken.
    const QStringList names = dir.entryList({QStringLiteral("bookmark.htm")}, QDir::Files);
    return names.isEmpty() ? QString() : dir.filePath(names.first());
}

void rememberBookmarkFile(const QString& path)
{
    // Writes the same group and key that bookmarkFile reads, so the next call returns this path
    // for as long as the file exists.
    WriteSetting(ConfigurationKey, QStringLiteral("URLBuilder"), SettingKind::String, path,
                 QStringLiteral("BookmarkFile"));
}

} // namespace BookmarkSources
