#pragma once

#include <QString>
#include <QStringList>

// Where the URL builder finds the user's bookmarks on this system.
namespace BookmarkSources {

struct Found {
    QStringList entries;
    QStringList problems;  // sources found but not readable, one sentence each
    int sources = 0;       // files and folders found
};

// Each Firefox profile's "places.sqlite" below ~/.mozilla/firefox and the
// snap and flatpak homes of Firefox.
QStringList firefoxDatabases(const QString& home);
// Each profile's "Bookmarks" of Chromium, Google Chrome, Brave, Edge and
// Vivaldi below the configuration home, and of the snap and flatpak Chromium.
QStringList chromiumFiles(const QString& home, const QString& configHome);
// The browsers' bookmarks: Firefox first, then the Chromium family, then the
// favourites tree of `favouritesFolder` (internet shortcut or desktop link
// files) when that folder exists.
Found browserBookmarks(const QString& home, const QString& configHome, const QString& favouritesFolder);
// The same for the running user: $HOME, $XDG_CONFIG_HOME, and the machine's
// SystemRoot + "/Favorites" when the registry names a SystemRoot.
Found userBrowserBookmarks();

// The bookmarks file to read: the one the user last picked (setting
// "URLBuilder" / "BookmarkFile" of the configuration key) when it still
// exists, else "bookmark.htm" in the Netscape path of the registry; empty
// when neither exists.
QString bookmarkFile();
void rememberBookmarkFile(const QString& path);

} // namespace BookmarkSources
