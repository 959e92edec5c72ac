#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class QUrl;

namespace platform {

// Linux file names are bytes; most are UTF-8, some (copied from old systems)
// are not. A name's bytes that are not valid UTF-8 are kept in the QString as
// the lone surrogates U+DC80..U+DCFF, one per byte, so every name read from
// the system comes back to the same bytes. Qt's own file classes would turn
// such bytes into U+FFFD and miss the file: paths that may hold them go
// through encodeFileName.
QString decodeFileName(QByteArrayView bytes);
QByteArray encodeFileName(const QString& name);

// The name as a user reads it: bytes kept as surrogates are shown as their
// Windows-1252 characters (the code page such names usually come from).
QString displayFileName(const QString& name);

// The program's arguments with file names decoded as above.
QStringList programArguments(int argc, char** argv);
// The local file a file:// URL names, decoded as above; empty for other URLs.
QString localFileOfUrl(const QUrl& url);
// The file:// URL of a path with its exact bytes percent-escaped (Qt's own
// would turn bytes that are not UTF-8 into U+FFFD).
QUrl fileUrl(const QString& path);

// The file a name given in text (a D-Bus caller's string, always valid UTF-8)
// stands for: a file:// URL names its bytes percent-escaped; a path names the
// file as spelt, else, folder by folder, the entry whose name as shown
// (displayFileName) is spelt so, so the name in a caption finds its file. A
// relative name is taken from the current folder. A name no entry matches
// is kept as given, below the folders found.
QString fileOfGivenName(const QString& given);

// A name in a form the settings can store (they hold valid UTF-16 only): the
// name itself, or its file:// URL when it keeps bytes that are not UTF-8; and
// the name such a stored form stands for.
QString storableFileName(const QString& name);
QString fileOfStoredName(const QString& stored);

// Whether a path names an existing file or folder (no Qt decoding on the way).
bool pathExists(const QString& path);
// Whether a folder holds an entry of the path's name, a dangling link included.
bool entryExists(const QString& path);
// Makes the folder the current one; false when it cannot be.
bool setCurrentFolder(const QString& folder);
// Whether a path names a regular file the user may read.
bool isReadableFile(const QString& path);
// The absolute, canonical form of a path (symbolic links and "." / ".."
// resolved); the cleaned absolute path when the file does not exist.
QString canonicalPath(const QString& path);

} // namespace platform
