/*
 * Builds the program's file locations from two bases: the folder of the running executable, for
 * files shipped beside bin/, and the XDG base directories, for per-user data and icon themes. Each
 * function works out its path afresh on every call, so a changed environment variable takes effect
 * at once. Of these functions, only userDataDir creates a folder.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform::paths {

QString programPath()
{
    const QString path = QCoreApplication::applicationFilePath();
    // applicationFilePath is empty when no QCoreApplication exists yet; the kernel's link to the
    // running executable is read instead, with symlinks resolved.
    return path.isEmpty() ? QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath() : path;
}

QString programFolder()
{
    return QFileInfo(programPath()).absolutePath();
}

QString sharedDataDir()
{
    return QDir::cleanPath(programFolder() + QStringLiteral("/../share/tavrel"));
}

QString sharedIconsDir()
{
    return QDir::cleanPath(programFolder() + QStringLiteral("/../share/icons"));
}

static QString xdgDir(const char* variable, const QString& fallbackBelowHome)
{
    const QString value = qEnvironmentVariable(variable);
    // An empty or relative value is ignored, so XDG_CONFIG_HOME=config falls back to ~/.config.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + fallbackBelowHome;
}

QString configHome() { return xdgDir("XDG_CONFIG_HOME", QStringLiteral("/.config")); }
QString dataHome() { return xdgDir("XDG_DATA_HOME", QStringLiteral("/.local/share")); }

QString programIconFile()
{
    return sharedIconsDir() + QStringLiteral("/hicolor/scalable/apps/tavrel-edit.svg");
}

QStringList iconSearchPaths()
{
    QStringList paths{dataHome() + QStringLiteral("/icons"), QDir::homePath() + QStringLiteral("/.icons")};
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir))
            paths << QDir::cleanPath(dir) + QStringLiteral("/icons");
    return paths;
}

QString userDataDir()
{
    const QString dir = dataHome() + QStringLiteral("/tavrel");
    QDir().mkpath(dir);
    return dir;
}

QString defaultTemplatesDir()
{
    return dataHome() + QStringLiteral("/tavrel/Templates");
}

QString dataFile(const QString& relativePath)
{
    const QString user = dataHome() + QStringLiteral("/tavrel/") + relativePath;
    // The user's copy wins whenever a file exists there; the shared path is returned without
    // checking that it exists.
    if (QFileInfo::exists(user))
        return user;
    return sharedDataDir() + QLatin1Char('/') + relativePath;
}

QString tempFolder()
{
    return QDir::tempPath();
}

} // namespace platform::paths
