#include "platform/Registry.h"

#include "platform/Error.h"
#include "platform/FileDescriptors.h"
#include "platform/Paths.h"
#include "platform/RegistryFormat.h"

#include <QDir>
#include <QFile>
#include <QtDebug>

#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// What identifies one version of a hive file on disk. (Not file-local:
// Registry::Private holds it.)
struct HiveStamp {
    // A default-constructed stamp stands for "no file"; refresh() sets it when stat reports the
    // file missing, and store() uses it to tell whether there are old permissions and an old mtime
    // to carry over.
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    mode_t mode = 0;

    // Builds the stamp from a stat result, taken either of the path or of an open descriptor.
    static HiveStamp of(const struct stat& st)
    {
        HiveStamp s;
        s.exists = true;
        s.device = st.st_dev;
        s.inode = st.st_ino;
        s.size = st.st_size;
        // Times are folded into nanoseconds, e.g. tv_sec 2 and tv_nsec 5 give 2000000005, so one
        // integer compare tells versions apart.
        s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        s.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
        s.mode = st.st_mode;
        return s;
    }
    // mode is not compared: a chmod alone still changes ctime, which is compared. mode is only
    // kept so store() can give the new file the same permission bits.
    bool operator==(const HiveStamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size
            && mtimeNs == o.mtimeNs && ctimeNs == o.ctimeNs;
    }
};

namespace {

// The strerror text is decoded as local 8-bit so error messages read correctly in the user's
// locale.
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file a hive path stands for. A hive may be a symbolic link (dotfile
// managers link it into their repository): writes go to the file at the end of
// the links so the link stays. A missing file is where it will be made.
QByteArray fileBehind(const QByteArray& path, const QString& hivePath)
{
    // At most 40 links are followed; a longer chain or a loop ends in the ELOOP error below.
    QByteArray current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        // A failed lstat (the file does not exist yet) ends the walk as surely as a non-link, so
        // the last name reached is returned as the place to create the file.
        if (::lstat(current.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        // readlink does not terminate the name and silently truncates it; a result that fills the
        // buffer may be cut off, so the buffer doubles (4096, 8192, ...) until the result is
        // shorter.
        QByteArray target(4096, Qt::Uninitialized);
        ssize_t n;
        while ((n = ::readlink(current.constData(), target.data(), size_t(target.size()))) == target.size())
            target.resize(target.size() * 2);
        if (n < 0)
            throw RegistryError(QStringLiteral("Cannot follow the link %1: %2").arg(hivePath, systemError(errno)));
        target.truncate(n);
        // A relative target is joined to the link's folder, e.g. link "/c/tavrel/X.reg" to
        // "../dots/X.reg" gives "/c/tavrel/../dots/X.reg"; with no '/' in the name, left(0) is
        // empty and the target stays relative to the working directory.
        if (!target.startsWith('/'))
            target.prepend(current.left(current.lastIndexOf('/') + 1)); // relative to the link's folder
        current = target;
    }
    throw RegistryError(QStringLiteral("Cannot follow the link %1: %2").arg(hivePath, systemError(ELOOP)));
}

// The exclusive advisory lock every writer of a hive holds: flock on
// "<file>.lock" beside the hive's file, so writers through a link and writers
// of the file itself share it.
class HiveLock {
public:
    // The lock file is created if needed and never removed. The constructor blocks until no other
    // writer holds the lock, retrying when a signal interrupts the wait; any other failure throws,
    // so an existing HiveLock always holds the lock.
    HiveLock(const QByteArray& file, const QString& hivePath)
    {
        const QByteArray name = file + ".lock";
        m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd < 0)
            throw RegistryError(QStringLiteral("Cannot open the lock file of %1: %2").arg(hivePath, systemError(errno)));
        while (::flock(m_fd, LOCK_EX) != 0) {
            if (errno != EINTR)
                throw RegistryError(QStringLiteral("Cannot lock %1: %2").arg(hivePath, systemError(errno)));
        }
    }
    ~HiveLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // releases the lock
    }
    HiveLock(const HiveLock&) = delete;
    HiveLock& operator=(const HiveLock&) = delete;

private:
    int m_fd = -1;
};

// Indexed by RegistryRoot: CurrentUser 0, ClassesRoot 1, LocalMachine 2, matching hive().
const char* const kRootNames[] = {"HKEY_CURRENT_USER", "HKEY_CLASSES_ROOT", "HKEY_LOCAL_MACHINE"};

} // namespace

struct Registry::Private {
    struct Hive {
        QString rootName;
        QString path;
        QByteArray nativePath;
        std::unique_ptr<RegistryKey> tree; // null: read it on the next access
        HiveStamp stamp;                   // the file the tree was read from
        bool reported = false;             // a corrupt version of the file was reported ...
        HiveStamp reportedStamp;           // ... this one
        bool keepUntouched = false;        // corrupt and no copy could be kept: never overwrite
    };

    // Guards every field below; each public Registry method takes it before touching any hive.
    std::mutex mutex;
    // Empty means the default folder is to be used; directory() fills it in on first use.
    QString dir;
    std::array<Hive, 3> hives;
    ProblemHandler handler;
    // Filled by reportCorrupt() while the mutex is held and emptied by tell(), which delivers the
    // messages without it.
    QStringList pendingProblems;

    Private()
    {
        for (int i = 0; i < 3; ++i)
            hives[size_t(i)].rootName = QLatin1String(kRootNames[i]);
    }

    const QString& directory()
    {
        if (dir.isEmpty())
            dir = paths::configHome() + QStringLiteral("/tavrel");
        return dir;
    }
    // The hive's file, kept with its encoded form as every access stats it.
    const QString& pathOf(Hive& h)
    {
        // An empty path marks the name as not yet computed; reset() clears it so that the next
        // access uses a new folder, and nativePath is recomputed alongside it.
        if (h.path.isEmpty()) {
            h.path = directory() + QLatin1Char('/') + h.rootName + QStringLiteral(".reg");
            h.nativePath = QFile::encodeName(h.path);
        }
        return h.path;
    }
    Hive& hive(RegistryRoot root) { return hives[size_t(root)]; }

    // Drops every cached tree and every report, so the next access reads each hive afresh from the
    // current folder.
    void reset()
    {
        for (Hive& h : hives) {
            h.path.clear();
            h.tree.reset();
            h.stamp = {};
            h.reported = false;
            h.reportedStamp = {};
            h.keepUntouched = false;
        }
    }

    // Makes the tree match the file: one stat when nothing changed.
    void refresh(Hive& h)
    {
        const QString& path = pathOf(h);
        const QByteArray& name = h.nativePath;
        struct stat st;
        if (::stat(name.constData(), &st) != 0) {
            const int error = errno;
            // A missing file or a missing folder on the way means an empty hive; any other stat
            // failure is an error.
            if (error != ENOENT && error != ENOTDIR)
                throw RegistryError(QStringLiteral("Cannot read %1: %2").arg(path, systemError(error)));
            // The empty tree is made only when there is none yet or the cached one came from a
            // file that existed, so repeated reads of a missing hive keep the same tree.
            // keepUntouched is cleared because the corrupt file is gone.
            if (!h.tree || h.stamp.exists) {
                h.tree = std::make_unique<RegistryKey>();
                h.tree->name = h.rootName;
                h.stamp = {};
                h.keepUntouched = false;
            }
            return;
        }
        // Same stamp as the cached tree: nothing to read, which is the common one-stat path.
        if (h.tree && HiveStamp::of(st) == h.stamp)
            return;
        // A folder or device at the hive path cannot be parsed, so it is refused rather than read.
        if (!S_ISREG(st.st_mode))
            throw RegistryError(QStringLiteral("Cannot read %1: it is not a file").arg(path));

        // The stamp is taken with fstat on the descriptor that is read, so it describes exactly
        // the bytes parsed even if the file is replaced between the stat above and this open.
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            throw RegistryError(QStringLiteral("Cannot read %1: %2").arg(path, systemError(errno)));
        struct stat opened;
        const bool statOk = ::fstat(fd, &opened) == 0;
        QByteArray bytes;
        const bool readOk = readAll(fd, bytes);
        // errno is saved before close() can overwrite it.
        const int error = errno;
        ::close(fd);
        if (!statOk || !readOk)
            throw RegistryError(QStringLiteral("Cannot read %1: %2").arg(path, systemError(error)));

        RegistryParseResult parsed = parseRegistryText(bytes, h.rootName);
        h.tree = std::move(parsed.root);
        h.stamp = HiveStamp::of(opened);
        // A clean parse lifts keepUntouched. A problem file is reported once per version: the same
        // stamp read again after the tree was dropped does not make another copy or message.
        if (parsed.problems.isEmpty() && parsed.windows1252Lines.isEmpty())
            h.keepUntouched = false;
        else if (!(h.reported && h.reportedStamp == h.stamp)) {
            h.reported = true;
            h.reportedStamp = h.stamp;
            reportCorrupt(h, path, bytes, parsed);
        }
    }

    // Keeps a file that was not read exactly as written (unreadable lines,
    // text that is not UTF-8) as "<file>.bad" (.bad1, .bad2, ... when taken;
    // an identical earlier copy is reused) and queues the message: the next
    // write drops those lines or stores the text as UTF-8.
    void reportCorrupt(Hive& h, const QString& path, const QByteArray& bytes, const RegistryParseResult& parsed)
    {
        QString copy;
        // Tries ".bad", ".bad1" up to ".bad999" and stops at the first name that holds the same
        // bytes or can be freshly created.
        for (int n = 0; n < 1000 && copy.isEmpty(); ++n) {
            const QString candidate = path + QStringLiteral(".bad") + (n ? QString::number(n) : QString());
            QFile existing(candidate);
            // An existing copy with the same content is reused; one with different content is
            // skipped, and a copy that cannot be opened is skipped too.
            if (existing.exists()) {
                if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
                    copy = candidate;
                continue;
            }
            const QByteArray name = QFile::encodeName(candidate);
            // O_EXCL keeps an earlier copy from being overwritten when another process creates the
            // same name meanwhile. EEXIST moves on to the next name; any other error gives up.
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0) {
                if (errno == EEXIST)
                    continue;
                break;
            }
            const bool ok = writeAll(fd, bytes);
            // A failed write or close removes the partial copy and gives up, leaving copy empty.
            if (::close(fd) != 0 || !ok) {
                ::unlink(name.constData());
                break;
            }
            copy = candidate;
        }

        QStringList what;
        if (!parsed.problems.isEmpty()) {
            const RegistryParseProblem& first = parsed.problems.first();
            QString where = QStringLiteral("line %1 (%2)").arg(first.line).arg(first.reason);
            if (parsed.problems.size() > 1)
                where += QStringLiteral(" and %1 more line(s)").arg(parsed.problems.size() - 1);
            what << QStringLiteral("it cannot be read completely: ") + where;
        }
        if (!parsed.windows1252Lines.isEmpty()) {
            QString where = QStringLiteral("line %1").arg(parsed.windows1252Lines.first());
            if (parsed.windows1252Lines.size() > 1)
                where += QStringLiteral(" and %1 more line(s)").arg(parsed.windows1252Lines.size() - 1);
            what << QStringLiteral("text that is not UTF-8 was read as Windows-1252 (%1)").arg(where);
        }
        QString message = QStringLiteral("The settings file \"%1\" was not read as written: %2. ")
                              .arg(path, what.join(QStringLiteral("; ")));
        // Without a copy the file's original content would be lost by the next write, so modify()
        // refuses every change to this hive from now on.
        if (copy.isEmpty()) {
            h.keepUntouched = true;
            message += QStringLiteral("A copy of it could not be made, so it will not be changed; "
                                      "settings will not be saved until it is repaired.");
        } else {
            // With only encoding problems, no lines were lost, so the message says the file will
            // be saved as UTF-8 instead.
            message += parsed.problems.isEmpty() ? QStringLiteral("It will be saved as UTF-8")
                                                 : QStringLiteral("The unreadable lines were skipped");
            message += QStringLiteral(" and the file as it was is kept as \"%1\".").arg(copy);
        }
        pendingProblems.append(message);
    }

    // Replaces the hive's file `name` (the hive path or the end of its links):
    // temporary file in the same folder, renamed over it.
    // No fsync: it made each write cost about 8 ms (60 settings writes half a
    // second); readers never see a partial file either way.
    void store(Hive& h, const QByteArray& name)
    {
        const QString path = pathOf(h);
        const QByteArray bytes = writeRegistryText(*h.tree, h.rootName);
        // The temporary name adds the process id, e.g. "X.reg.tmp1234", and sits beside the target
        // so the rename stays within one file system. The hive lock keeps other writers away from
        // it.
        const QByteArray tempName = name + ".tmp" + QByteArray::number(qint64(::getpid()));
        auto fail = [&](const QString& what, int error) {
            ::unlink(tempName.constData());
            throw RegistryError(QStringLiteral("Cannot %1 %2: %3").arg(what, path, systemError(error)));
        };

        ::unlink(tempName.constData()); // left by a writer that died
        // O_EXCL makes sure a file that appeared after the unlink above is not written into; the
        // mode 0666 is still reduced by the umask.
        const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            fail(QStringLiteral("write"), errno);
        // A replaced file passes on its permission bits; fchmod is not reduced by the umask, so
        // e.g. a 0600 hive stays 0600.
        if (h.stamp.exists)
            ::fchmod(fd, h.stamp.mode & 07777);
        bool ok = writeAll(fd, bytes);
        int error = errno;
        struct stat st;
        if (ok && ::fstat(fd, &st) == 0 && h.stamp.exists) {
            // Timestamps are coarse and inode numbers get reused: keep every
            // version's mtime above the one it replaces so no reader mistakes
            // it for a version it has seen.
            const qint64 written = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
            // E.g. if the old version's mtime was T ns and this write landed at T or earlier
            // within one clock tick, the new file gets T+1. UTIME_OMIT in times[0] leaves the
            // access time alone.
            if (written <= h.stamp.mtimeNs) {
                const qint64 next = h.stamp.mtimeNs + 1;
                struct timespec times[2];
                times[0].tv_sec = 0;
                times[0].tv_nsec = UTIME_OMIT;
                times[1].tv_sec = time_t(next / 1000000000);
                times[1].tv_nsec = long(next % 1000000000);
                ::futimens(fd, times);
            }
        }
        // A close error counts only when the write itself succeeded, so the first error is the one
        // reported.
        if (::close(fd) != 0 && ok) {
            ok = false;
            error = errno;
        }
        if (!ok)
            fail(QStringLiteral("write"), error);
        // rename replaces the target in one step: readers see either the old file or the new one,
        // never a mix.
        if (::rename(tempName.constData(), name.constData()) != 0)
            fail(QStringLiteral("replace"), errno);
        // The new stamp keeps the next refresh() from re-reading this process's own write; if the
        // stat fails, the tree is dropped so the next access reads the file.
        if (::stat(name.constData(), &st) == 0)
            h.stamp = HiveStamp::of(st);
        else
            h.tree.reset();
    }

    // One change of a hive. `change(tree, apply)` tells whether the change
    // alters the tree and, when `apply` is set, makes it. The file is locked,
    // re-read when another writer changed it, changed and replaced; a change
    // that alters nothing writes nothing. Any failure raises `failure`.
    template <typename Change>
    void modify(RegistryRoot root, const QString& failure, Change change)
    {
        Hive& h = hive(root);
        try {
            // The first check runs without the lock: a change that alters nothing returns before
            // any folder, link walk or lock file is touched.
            refresh(h);
            if (!change(*h.tree, false))
                return;
            // The folder must exist before the lock file can be created beside the hive.
            if (!QDir().mkpath(directory()))
                throw RegistryError(QStringLiteral("Cannot create the folder %1").arg(directory()));
            // The lock is taken on the file behind any links, so every writer of the same file
            // shares one lock.
            const QByteArray file = fileBehind(QFile::encodeName(pathOf(h)), pathOf(h));
            HiveLock lock(file, pathOf(h));
            // Refreshing again under the lock merges in what another writer stored since the first
            // check, and the change is tested again on that content.
            refresh(h);
            if (!change(*h.tree, false))
                return;
            // Only a change that would alter the file is refused for a hive kept untouched; no-op
            // changes still return quietly above.
            if (h.keepUntouched)
                throw RegistryError(failure);
            change(*h.tree, true);
            try {
                store(h, file);
            } catch (...) {
                h.tree.reset(); // the file still holds the old content
                throw;
            }
        } catch (const RegistryError& e) {
            qWarning().noquote() << "registry:" << e.message();
            throw RegistryError(failure);
        }
    }

    void createKey(RegistryRoot root, const QString& key)
    {
        // Every part of the key is checked before the hive is touched, so a bad name writes
        // nothing.
        const QStringList path = splitKeyPath(key);
        const QString failure = QStringLiteral("Cannot create key: ") + key;
        for (const QString& part : path)
            if (!isStorableName(part))
                throw RegistryError(failure);
        modify(root, failure, [&](RegistryKey& tree, bool apply) {
            if (tree.find(path))
                return false;
            if (apply)
                tree.ensure(path);
            return true;
        });
    }

    // Runs one public operation under the mutex; problems found on the way
    // are told afterwards, outside of it, as the handler may show a window.
    template <typename F>
    auto run(F f) -> decltype(f())
    {
        // A unique_lock, so that tell() can release the mutex before calling the handler.
        std::unique_lock lock(mutex);
        try {
            // if constexpr lets one template serve operations with and without a result.
            if constexpr (std::is_void_v<decltype(f())>) {
                f();
                tell(lock);
            } else {
                auto result = f();
                tell(lock);
                return result;
            }
        } catch (...) {
            // If tell() itself threw (from the handler), the lock is already released and the
            // messages were taken, so they are not delivered twice. A failure inside f still
            // delivers queued problems before the rethrow.
            if (lock.owns_lock())
                tell(lock);
            throw;
        }
    }

    // Always returns with the mutex released. The messages and the handler are copied first, so
    // the handler may call back into Registry or install another handler without deadlock.
    void tell(std::unique_lock<std::mutex>& lock)
    {
        if (pendingProblems.isEmpty()) {
            lock.unlock();
            return;
        }
        const QStringList messages = std::exchange(pendingProblems, {});
        const ProblemHandler h = handler;
        lock.unlock();
        for (const QString& m : messages) {
            if (h)
                h(m);
            else
                qWarning().noquote() << m;
        }
    }
};

Registry& Registry::instance()
{
    // Built on first use; the private constructor keeps this the only instance.
    static Registry registry;
    return registry;
}

Registry::Registry() : d(std::make_unique<Private>()) {}
Registry::~Registry() = default;

// Uses the mutex directly rather than run(), as nothing here reads a hive or can queue a problem.
void Registry::setDirectory(const QString& dir)
{
    std::lock_guard lock(d->mutex);
    d->dir = QDir::cleanPath(dir);
    d->reset();
}

QString Registry::directory() const
{
    std::lock_guard lock(d->mutex);
    return d->directory();
}

QString Registry::hivePath(RegistryRoot root) const
{
    std::lock_guard lock(d->mutex);
    return d->pathOf(d->hive(root));
}

// Missing key or missing hive file gives false; a read failure throws RegistryError.
bool Registry::keyExists(RegistryRoot root, const QString& key)
{
    return d->run([&] {
        Private::Hive& h = d->hive(root);
        d->refresh(h);
        return h.tree->findPath(key) != nullptr;
    });
}

void Registry::createKey(RegistryRoot root, const QString& key)
{
    d->run([&] { d->createKey(root, key); });
}

void Registry::deleteKey(RegistryRoot root, const QString& key)
{
    // The path is checked before locking: an empty path would name the hive's root, which cannot
    // be deleted.
    const QStringList path = splitKeyPath(key);
    const QString failure = QStringLiteral("Cannot delete key: ") + key;
    if (path.isEmpty())
        throw RegistryError(failure);
    d->run([&] {
        d->modify(root, failure, [&](RegistryKey& tree, bool apply) {
            // The key is looked up through its parent, so the key can be removed from the parent's
            // list of subkeys.
            RegistryKey* parent = tree.find(path.mid(0, path.size() - 1));
            if (!parent || !parent->child(path.last()))
                return false;
            if (apply)
                parent->removeChild(path.last());
            return true;
        });
    });
}

std::optional<QString> Registry::readValue(RegistryRoot root, const QString& key, const QString& name)
{
    return d->run([&]() -> std::optional<QString> {
        Private::Hive& h = d->hive(root);
        d->refresh(h);
        const RegistryKey* k = h.tree->findPath(key);
        if (!k)
            return std::nullopt;
        const RegistryValue* v = k->value(name);
        if (!v)
            return std::nullopt;
        return v->data;
    });
}

std::optional<QString> Registry::readValueOpeningKey(RegistryRoot root, const QString& key, const QString& subkey,
                                                     const QString& name)
{
    return d->run([&]() -> std::optional<QString> {
        Private::Hive& h = d->hive(root);
        // A failed read is reported with createKey's message, since this call stands for opening
        // the key with creation.
        try {
            d->refresh(h);
        } catch (const RegistryError& e) {
            qWarning().noquote() << "registry:" << e.message();
            throw RegistryError(QStringLiteral("Cannot create key: ") + key);
        }
        const RegistryKey* k = h.tree->findPath(key);
        // The Private createKey() is called because run() already holds the mutex; the public one
        // would try to lock it again.
        if (!k) {
            d->createKey(root, key);
            // Looked up again because refresh() inside modify() may have replaced the tree that k
            // pointed into.
            k = h.tree->findPath(key);
            if (!k)
                return std::nullopt;
        }
        k = k->findPath(subkey);
        const RegistryValue* v = k ? k->value(name) : nullptr;
        if (!v)
            return std::nullopt;
        return v->data;
    });
}

void Registry::writeValue(RegistryRoot root, const QString& key, const QString& name, const QString& value)
{
    const QStringList path = splitKeyPath(key);
    const QString failure = QStringLiteral("Failed to set data for '") + name + QLatin1Char('\'');
    for (const QString& part : path)
        if (!isStorableName(part))
            throw RegistryError(QStringLiteral("Cannot create key: ") + key);
    if (!isStorableName(name))
        throw RegistryError(failure);
    d->run([&] {
        d->modify(root, failure, [&](RegistryKey& tree, bool apply) {
            if (!apply) {
                const RegistryKey* k = tree.find(path);
                const RegistryValue* v = k ? k->value(name) : nullptr;
                // A write is needed when the value is missing, carries raw data, or holds other
                // text; the same string over plain data writes nothing.
                return !v || !v->rawData.isEmpty() || v->data != value;
            }
            // ensure() creates the key and any missing parents before the value is stored.
            tree.ensure(path).setValue(name, value);
            return true;
        });
    });
}

void Registry::deleteValue(RegistryRoot root, const QString& key, const QString& name)
{
    // The name is not checked: a name that cannot be stored is never found, so nothing is deleted.
    const QStringList path = splitKeyPath(key);
    const QString failure = QStringLiteral("Failed to delete data for '") + name + QLatin1Char('\'');
    d->run([&] {
        d->modify(root, failure, [&](RegistryKey& tree, bool apply) {
            RegistryKey* k = tree.find(path);
            if (!k || !k->value(name))
                return false;
            if (apply)
                k->removeValue(name);
            return true;
        });
    });
}

// Names come in the order written; a missing key gives an empty list.
QStringList Registry::valueNames(RegistryRoot root, const QString& key)
{
    return d->run([&] {
        Private::Hive& h = d->hive(root);
        d->refresh(h);
        QStringList names;
        if (const RegistryKey* k = h.tree->findPath(key))
            for (const RegistryValue& v : k->values)
                names.append(v.name);
        return names;
    });
}

// Only direct subkeys are listed, each with the case it was first written in.
QStringList Registry::subkeyNames(RegistryRoot root, const QString& key)
{
    return d->run([&] {
        Private::Hive& h = d->hive(root);
        d->refresh(h);
        QStringList names;
        if (const RegistryKey* k = h.tree->findPath(key))
            for (const auto& sub : k->subkeys)
                names.append(sub->name);
        return names;
    });
}

// The new handler is used from the next tell() on; messages already taken for delivery go to the
// old one.
void Registry::setProblemHandler(ProblemHandler handler)
{
    std::lock_guard lock(d->mutex);
    d->handler = std::move(handler);
}

} // namespace platform
