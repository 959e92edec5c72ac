#pragma once

#include <QString>
#include <QStringList>

namespace platform::hunspell {

// The folders Hunspell dictionaries (NAME.aff beside NAME.dic) are looked for
// in, first match winning: each folder of $DICPATH, $XDG_DATA_HOME/hunspell,
// then for each folder of $XDG_DATA_DIRS (default /usr/local/share:/usr/share)
// its hunspell, myspell and myspell/dicts folders.
QStringList dictionaryFolders();

// The path of dictionary `name` ("en_US") without its extension, when both
// its .aff and .dic files are found; empty otherwise.
QString findDictionary(const QString& name);

} // namespace platform::hunspell
