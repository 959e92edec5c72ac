/*
 * Holds bytes in a QTemporaryFile made from nameTemplate in the temporary folder for as long as
 * the object lives. path gives its name, and the owning pointer removes the file along with the
 * object.
 */
#include "platform/ScratchFile.h"

#include "platform/Error.h"
#include "platform/Paths.h"

#include <QTemporaryFile>

namespace platform {

ScratchFile::ScratchFile(const QString& nameTemplate, QByteArrayView bytes)
    : m_file(std::make_unique<QTemporaryFile>(paths::tempFolder() + QLatin1Char('/') + nameTemplate))
{
    if (!m_file->open())
        throw FileError(QStringLiteral("Cannot create a temporary file in %1. %2")
                            .arg(paths::tempFolder(), m_file->errorString()));
    // A short write or a failed flush throws, so a constructed object always has all the bytes
    // written out.
    if (m_file->write(bytes.data(), bytes.size()) != bytes.size() || !m_file->flush())
        throw FileError(QStringLiteral("Cannot write the temporary file %1. %2")
                            .arg(m_file->fileName(), m_file->errorString()));
}

ScratchFile::~ScratchFile() = default;

QString ScratchFile::path() const
{
    return m_file->fileName();
}

} // namespace platform
