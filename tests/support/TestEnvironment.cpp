/*
 * Gives each test its own sandbox and undoes it afterwards. The constructor saves the working
 * folder and both XDG variables. It then makes config, data and work folders below a temporary
 * folder and points the variables and the working folder at them. It also aims the registry at a
 * folder below config and installs the scripted prompts. The destructor takes the prompts out and
 * puts back the working folder and the variables. Free helpers read files, compare stat results
 * and wait for the file system's clock to pass a file's modification time.
 */
#include "support/TestEnvironment.h"

#include "platform/Registry.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// m_root can be built from m_dir here because m_dir is declared before m_root, so it is
// constructed first. canonicalFilePath resolves symbolic links in the temporary path.
TestEnvironment::TestEnvironment() : m_root(QFileInfo(m_dir.path()).canonicalFilePath())
{
    m_oldCwd = QDir::currentPath();
    m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    m_oldData = qgetenv("XDG_DATA_HOME");
    QDir().mkpath(path(QStringLiteral("config")));
    QDir().mkpath(path(QStringLiteral("data")));
    QDir().mkpath(path(QStringLiteral("work")));
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toUtf8());
    QDir::setCurrent(path(QStringLiteral("work")));
    // The registry hive goes to config/tavrel, inside XDG_CONFIG_HOME, and so starts empty for
    // every test.
    platform::Registry::instance().setDirectory(registryDir());
    platform::Prompts::install(&prompts);
}

TestEnvironment::~TestEnvironment()
{
    // Uninstalled first, so no global pointer to the member `prompts` outlives this object.
    platform::Prompts::install(nullptr);
    QDir::setCurrent(m_oldCwd);
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
    qputenv("XDG_DATA_HOME", m_oldData);
}

QString TestEnvironment::path(const QString& relative) const
{
    return m_root + QLatin1Char('/') + relative;
}

QString TestEnvironment::writeFile(const QString& relative, const QByteArray& content) const
{
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    // qFatal ends the whole test program, so callers never get the path of a file that was not
    // written.
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write test file %s", qPrintable(p));
    f.write(content);
    return p;
}

QString TestEnvironment::registryDir() const
{
    return path(QStringLiteral("config/tavrel"));
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

struct stat statOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

bool sameVersion(const struct stat& a, const struct stat& b)
{
    // The inode tells a replaced file apart, and size with mtime down to the nanosecond tells an
    // in-place rewrite apart. All four must match.
    return a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec
        && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

bool waitPastModificationTime(const QString& path)
{
    const struct stat file = statOf(path);
    // A probe beside the file, on the same file system and so the same clock.
    const QString probe = path + QStringLiteral(".clock");
    // qWaitFor keeps running the check, processing events between tries, for up to 5000 ms.
    const bool past = QTest::qWaitFor(
        [&] {
            QFile f(probe);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write("t", 1) != 1)
                return false;
            f.close();
            const struct stat now = statOf(probe);
            // Seconds are compared first, then nanoseconds. For example, with the file at 100.5 s,
            // a probe stamped 100.5 s keeps the wait going and one stamped 100.6 s ends it.
            return now.st_mtim.tv_sec > file.st_mtim.tv_sec
                || (now.st_mtim.tv_sec == file.st_mtim.tv_sec && now.st_mtim.tv_nsec > file.st_mtim.tv_nsec);
        },
        5000);
    // The probe is removed whether or not the clock moved on in time.
    QFile::remove(probe);
    return past;
}

void TestEnvironment::markReturningUser() const
{
    // Stores the string "NO" as the FirstRun setting in the Editor section of the configuration
    // key.
    WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String, QStringLiteral("NO"),
                 QStringLiteral("FirstRun"));
}
