#include "platform/AtomicFile.h"

#include "platform/Error.h"
#include "platform/FileDescriptors.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString errorText(int error)
{
    return qt_error_string(error);
}

// The file a path names once symbolic links are followed; the last link's
// target when it does not exist (writing creates it there).
QByteArray followLinks(QByteArray path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        QByteArray target(qMax<qint64>(st.st_size, 256) + 1, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), target.data(), target.size());
        if (n < 0 || n >= target.size())
            return path;
        target.truncate(n);
        if (!target.startsWith('/')) {
            const qsizetype slash = path.lastIndexOf('/');
            target.prepend(slash >= 0 ? path.left(slash + 1) : QByteArray());
        }
        path = target;
    }
    return path; // a loop: opening it reports the error
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

} // namespace

AtomicFile::AtomicFile(const QString& path) : m_path(path) {}

AtomicFile::~AtomicFile()
{
    discard();
}

void AtomicFile::fail(const char* what, int error)
{
    throw FileError(QStringLiteral("%1 file \"%2\". %3")
                        .arg(QLatin1String(what), displayFileName(QDir::toNativeSeparators(m_path)), errorText(error)));
}

void AtomicFile::open()
{
    discard();
    m_target = followLinks(encodeFileName(m_path));
    struct stat st;
    const bool exists = ::stat(m_target.constData(), &st) == 0;
    // The rights asked about are the ones the writes will run with (the
    // effective user's), not the real user's that plain access() checks.
    if (exists && ::faccessat(AT_FDCWD, m_target.constData(), W_OK, AT_EACCESS) != 0)
        fail("Cannot create", errno);
    const QByteArray folder = folderOf(m_target);
    const bool folderWritable = ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0;
    m_inPlace = exists
        && (!S_ISREG(st.st_mode) || !folderWritable || st.st_nlink > 1 || st.st_uid != ::geteuid());
    if (m_inPlace)
        return;

    const QByteArray chars = QByteArrayLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        QByteArray temp = m_target + '.';
        for (int i = 0; i < 6; ++i)
            temp += chars.at(QRandomGenerator::global()->bounded(int(chars.size())));
        // Mode 0666 as the umask allows for a new file, as any program creates one.
        m_fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0)
            m_temp = temp;
        else if (errno != EEXIST)
            fail("Cannot create", errno);
    }
    if (m_fd < 0)
        fail("Cannot create", EEXIST);
    if (!exists)
        return;
    // The new version keeps the old one's permissions and group; when the
    // group cannot be given, the file is written in place so it keeps it.
    const bool groupKept = st.st_gid == ::getegid() || ::fchown(m_fd, uid_t(-1), st.st_gid) == 0;
    if (!groupKept || ::fchmod(m_fd, st.st_mode & 07777) != 0) {
        discard();
        m_inPlace = true;
    }
}

void AtomicFile::write(QByteArrayView bytes)
{
    if (m_inPlace) {
        m_pending.append(bytes);
        return;
    }
    if (m_fd < 0)
        fail("Cannot write", EBADF);
    if (!writeAll(m_fd, bytes, -1))
        fail("Cannot write", errno);
}

void AtomicFile::commit()
{
    if (m_inPlace) {
        commitInPlace();
        m_inPlace = false;
        m_pending.clear();
        return;
    }
    if (m_fd < 0)
        fail("Cannot write", EBADF);
    // On disk before it takes the old file's place, so a crash cannot leave an empty file there.
    if (::fsync(m_fd) != 0)
        fail("Cannot write", errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(m_temp.constData());
        m_temp.clear();
        fail("Cannot write", error);
    }
    if (::rename(m_temp.constData(), m_target.constData()) != 0) {
        const int error = errno;
        ::unlink(m_temp.constData());
        m_temp.clear();
        fail("Cannot write", error);
    }
    m_temp.clear();
}

void AtomicFile::commitInPlace()
{
    int fd = ::open(m_target.constData(), O_RDWR | O_CLOEXEC);
    const bool readable = fd >= 0;
    if (fd < 0)
        fd = ::open(m_target.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        fail("Cannot write", errno);
    struct stat st;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    QByteArray old;
    bool oldKept = false;
    if (regular && readable)
        oldKept = readAll(fd, old);
    const auto failClosed = [&](int error) {
        ::close(fd);
        fail("Cannot write", error);
    };
    if (regular && readable && !oldKept)
        failClosed(errno);
    // The room the new text needs is taken before the old text is touched,
    // so a full disk is found while the file is still whole.
    if (regular && m_pending.size() > st.st_size) {
        const int error = ::posix_fallocate(fd, 0, m_pending.size());
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL)
            failClosed(error);
    }
    bool written = writeAll(fd, m_pending, regular ? 0 : -1);
    if (written && regular)
        written = ::ftruncate(fd, m_pending.size()) == 0;
    if (written && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        written = false;
    if (!written) {
        const int error = errno;
        // The old text goes back; the error says whether it could.
        const bool restored = oldKept && writeAll(fd, old, 0) && ::ftruncate(fd, old.size()) == 0 && ::fsync(fd) == 0;
        ::close(fd);
        if (restored)
            fail("Cannot write", error);
        throw FileError(QStringLiteral("Cannot write file \"%1\". %2 The old text could not be put back.")
                            .arg(displayFileName(QDir::toNativeSeparators(m_path)), errorText(error)));
    }
    if (::close(fd) != 0)
        fail("Cannot write", errno);
}

void AtomicFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.isEmpty()) {
        ::unlink(m_temp.constData());
        m_temp.clear();
    }
    m_pending.clear();
}

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    AtomicFile file(path);
    file.open();
    file.write(bytes);
    file.commit();
}

} // namespace platform
