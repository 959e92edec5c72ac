/*
 * Copies the shipped ICQ panel pictures into the folder on this computer that an image location
 * names, so a panel written with that location finds them. icqLocalPictureFolder turns the
 * location into a folder or nothing. copyIcqPictures then fills that folder and asks the caller
 * before it overwrites a file that differs.
 */
#include "wizards/IcqPictures.h"

#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/FolderFiles.h"
#include "wizards/IcqPanel.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// Far larger than any picture of the panel: a bigger file is not ours.
constexpr qint64 PictureLimit = 1 << 20;

} // namespace

QString icqLocalPictureFolder(const QString& imageLocation)
{
    const QString text = imageLocation.trimmed();
    QString path;
    if (text.startsWith(u'/'))
        path = text;
    else if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl(text).toLocalFile();
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return QString();
    return QDir::cleanPath(path);
}

void copyIcqPictures(const QString& folder, const QStringList& files, const ReplaceQuestion& replace)
{
    for (const QString& file : files) {
        const QString source = icqPictureFolder() + file;
        const std::optional<QByteArray> picture = platform::readFileHead(source, PictureLimit);
        if (!picture)
            throw platform::FileError(QStringLiteral("Cannot open file ") + source);
        const QString target = folder + u'/' + file;
        if (QFileInfo(target).isDir())
            throw platform::FileError(QStringLiteral("Cannot create file ") + target
                                      + QStringLiteral(": a folder has that name"));
        // exists() follows links, so it is false for a dangling link; the isSymLink test still
        // sends such a link through the comparison and the question.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            const std::optional<QByteArray> there = platform::readFileHead(target, PictureLimit + 1);
            if (there && *there == *picture)
                continue;
            if (!replace(target))
                continue;
        }
        platform::writeFileAtomically(target, *picture);
    }
}

QString icqReplaceQuestion(const QString& path)
{
    return QStringLiteral("The file \"%1\" is not the ICQ panel's picture of that name. Replace it?").arg(path);
}
