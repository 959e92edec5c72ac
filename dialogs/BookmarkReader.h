#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Readers of bookmark files for the URL builder's bookmark panel. Entries are
// appended to the list, which is not cleared first. Files come from outside:
// a file or folder that cannot be read adds nothing; nothing here throws, and
// sizes and folder loops are bounded.
namespace BookmarkReader {

// What readBookmarks reads in a folder.
enum Kind { BookmarkFile = 0, FavouritesTree = 1 };

// Kind 0 reads the bookmarks file "bookmark.htm" of `folder` (any letter
// case of the name); kind 1 the favourites tree below `folder`; any other
// kind does nothing.
void readBookmarks(const QString& folder, QStringList& list, int kind);

// A bookmarks file in Netscape format (what every browser exports): from
// each line holding "A HREF=", the text between the first double quote after
// that and the next double quote (or the line's end). Only the first link of
// a line counts; a line without such a quote adds nothing.
void readNetscapeFile(const QString& path, QStringList& list);
void netscapeLinks(QByteArrayView text, QStringList& list);

// A favourites tree: every file below `folder`, depth first in directory
// order, read for lines holding "URL=" (internet shortcuts, desktop link
// entries); the text after that "=" up to the next "=" or the line's end.
// Folders reached again through links are not read twice.
void readFavourites(const QString& folder, QStringList& list);
void favouriteLinks(QByteArrayView text, QStringList& list);

// A Chromium-family "Bookmarks" file (JSON): the "url" of every entry of type
// "url" below "roots", depth first. False with `problem` set when the file
// cannot be read or is not such a file.
bool readChromiumFile(const QString& path, QStringList& list, QString* problem = nullptr);
bool chromiumLinks(QByteArrayView json, QStringList& list);

// Files larger than this are not read (a bookmarks file is a few megabytes).
constexpr qint64 MaxFileSize = 256 * 1024 * 1024;

} // namespace BookmarkReader
