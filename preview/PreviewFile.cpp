/*
 * Chooses where preview files go and which names are free, and keeps the list of written previews
 * in the TempFiles settings section under the keys "1", "2" and so on. A preview lives beside its
 * document unless the document has no file of its own or sits in a root folder; in those cases it
 * goes to a private scratch folder made once per run.
 */
#include "preview/PreviewFile.h"

#include "app/DocumentFiles.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/Paths.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString Section = QStringLiteral("TempFiles");

} // namespace

PreviewLocation previewLocation(const QString& documentFile, const QString& scratchFolder)
{
    if (hasNoFileOfItsOwn(documentFile))
        return {scratchFolder, false};
    const QString folder = QFileInfo(documentFile).absolutePath();
    // A document in a root folder also previews in the scratch folder.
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

QStringList recordedPreviewFiles()
{
    QStringList files;
    // Keys are read in order from "1" up to the first missing one, so a gap ends the list.
    for (int name = 1;; ++name) {
        const std::optional<QString> path = storedSetting(ConfigurationKey, Section, QString::number(name));
        if (!path)
            return files;
        files << platform::fileOfStoredName(*path);
    }
}

void recordPreviewFile(const QString& path)
{
    const QStringList recorded = recordedPreviewFiles();
    if (recorded.contains(path))
        return;
    // Stored under the next number: with two files recorded, the new one goes under "3".
    WriteSetting(ConfigurationKey, Section, SettingKind::String, platform::storableFileName(path),
                 QString::number(recorded.size() + 1));
}

QString freePreviewPath(const QString& folder, const QStringList& recorded,
                        const std::function<bool(const QString&)>& isOpen)
{
    const QDir dir(folder);
    // Tries the fixed preview name first, then "tempview-2.htm" up to "tempview-100.htm"; an empty
    // result means all 100 are taken.
    for (int number = 1; number <= 100; ++number) {
        const QString path = dir.filePath(number == 1 ? PreviewFileName
                                                      : QStringLiteral("tempview-%1.htm").arg(number));
        // A user's own file of the name is never written over, nor one a tab shows.
        const bool taken = platform::entryExists(path);
        // A name is free when nothing exists there, or the program recorded it as its own preview,
        // and no tab shows it.
        if ((!taken || recorded.contains(path)) && !(isOpen && isOpen(path)))
            return path;
    }
    return {};
}
