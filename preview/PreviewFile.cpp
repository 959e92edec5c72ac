#include "preview/PreviewFile.h"

#include "platform/Error.h"
#include "platform/Paths.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

PreviewLocation previewLocation(const QString& caption, const QString& scratchFolder)
{
    if (caption.contains(QStringLiteral("Untitled")) || caption.toUpper().contains(QStringLiteral("HTTP:")))
        return {scratchFolder, false};
    const QString folder = QFileInfo(caption).absolutePath();
    if (QDir(folder).isRoot())
        return {scratchFolder, false};
    return {folder, true};
}

QString previewScratchFolder()
{
    // Not a fixed name in the shared temporary folder: another user could own
    // or link it there.
    static QTemporaryDir folder(platform::paths::tempFolder() + QStringLiteral("/tavrel-preview-XXXXXX"));
    if (!folder.isValid())
        throw platform::FileError(QStringLiteral("Cannot create a folder for the preview in \"%1\". %2")
                                      .arg(platform::paths::tempFolder(), folder.errorString()));
    return folder.path();
}

void recordPreviewFile(const QString& path)
{
    const QString section = QStringLiteral("TempFiles");
    int name = 1;
    while (storedSetting(ConfigurationKey, section, QString::number(name)))
        ++name;
    WriteSetting(ConfigurationKey, section, SettingKind::String, path, QString::number(name));
}
