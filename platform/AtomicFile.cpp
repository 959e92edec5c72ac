#include "platform/AtomicFile.h"

#include "platform/Error.h"

#include <QDir>
#include <QSaveFile>

namespace platform {

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    // Unbuffered: a commit does not notice that its own last flush fell short
    // (a full disk) and would put a cut file in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileError(QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    // A short write is tried again for the rest: the failing call says why.
    for (QByteArrayView rest(bytes); !rest.isEmpty();) {
        const qint64 written = file.write(rest.data(), rest.size());
        if (written <= 0)
            throw FileError(QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        rest = rest.sliced(written);
    }
    if (!file.flush() || !file.commit())
        throw FileError(QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

} // namespace platform
