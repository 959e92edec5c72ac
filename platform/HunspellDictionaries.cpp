/*
 * Builds the ordered list of folders where Hunspell dictionaries are looked for, and finds a named
 * dictionary in them. dictionaryFolders gathers candidates from the environment and the user data
 * folder through addFolder, which drops relative and duplicate entries. findDictionary walks that
 * list and returns the first folder holding both the .aff and the .dic file.
 */
#include "platform/HunspellDictionaries.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace platform::hunspell {

namespace {

void addFolder(QStringList& folders, const QString& folder)
{
    if (!QDir::isAbsolutePath(folder))
        return; // a relative entry would depend on the current folder
    // Cleaning before the duplicate check makes "/usr/share/" and "/usr/share" count as one
    // folder.
    const QString clean = QDir::cleanPath(folder);
    if (!folders.contains(clean))
        folders << clean;
}

} // namespace

QStringList dictionaryFolders()
{
    QStringList folders;
    for (const QString& dir : qEnvironmentVariable("DICPATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        addFolder(folders, dir);
    addFolder(folders, paths::dataHome() + QStringLiteral("/hunspell"));
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        addFolder(folders, dir + QStringLiteral("/hunspell"));
        addFolder(folders, dir + QStringLiteral("/myspell"));
        addFolder(folders, dir + QStringLiteral("/myspell/dicts"));
    }
    return folders;
}

QString findDictionary(const QString& name)
{
    // A name is a plain file name; never let it reach outside the folders.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
        return {};
    for (const QString& folder : dictionaryFolders()) {
        const QString base = folder + QLatin1Char('/') + name;
        // Both must be regular files; a folder with only NAME.dic is passed over and the search
        // goes on to the next folder.
        if (QFileInfo(base + QStringLiteral(".aff")).isFile() && QFileInfo(base + QStringLiteral(".dic")).isFile())
            return base;
    }
    return {};
}

} // namespace platform::hunspell
