// Writing files safely, file names that are not UTF-8, and the save dialog's
// question before a file is replaced.
#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/FileStamp.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"
#include "support/ModalDialogs.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Skips the test when the Unprivileged helper is not active, as the message says, when running as
// root without the rights of user nobody; used as one statement.
#define REQUIRE_UNPRIVILEGED(user)                                                                                     \
    if (!(user).active())                                                                                              \
    QSKIP("running as root and the rights of user nobody could not be taken")

// Files this process writes stop growing at `bytes`, as on a full disk.
class FileSizeLimit {
public:
    // Lowers only the soft RLIMIT_FSIZE, keeping the hard limit, and ignores SIGXFSZ, so a write
    // past the limit fails with EFBIG ("File too large") instead of ending the process; the
    // destructor puts back both the limit and the handler.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = m_old;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // The limits and SIGXFSZ handler found at construction, restored by the destructor.
    struct rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

// Opens the file by its raw bytes with open(2), so names in no encoding are read exactly; a file
// that cannot be opened gives "<unreadable>", which tests use to show a file was never created.
QByteArray bytesOf(const QByteArray& name)
{
    QFile f;
    const int fd = ::open(name.constData(), O_RDONLY);
    if (fd < 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return QByteArray("<unreadable>");
    return f.readAll();
}

// Writes through raw bytes; chmod follows because the mode given to open is cut by the umask and
// ignored for a file that already exists.
void put(const QByteArray& name, const QByteArray& bytes, mode_t mode = 0644)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), bytes.size()), ssize_t(bytes.size()));
    ::close(fd);
    ::chmod(name.constData(), mode);
}

// lstat describes a symbolic link itself rather than its target; when the call fails the zeroed
// struct is returned.
struct stat lstatOf(const QByteArray& name)
{
    struct stat st {};
    ::lstat(name.constData(), &st);
    return st;
}

// An independent UTF-8 check: Qt's decoder, which gives U+FFFD for what is not UTF-8.
bool isUtf8(const QByteArray& bytes)
{
    // Both must hold: decoding adds no U+FFFD and encoding the result gives back the same bytes.
    return !QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter) && QString::fromUtf8(bytes).toUtf8() == bytes;
}

} // namespace

class TestFileSystem : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new temporary folder for every test; root holds its path as bytes so raw, non-UTF-8 names
    // can be appended.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        // Reachable by the unprivileged user too.
        ::chmod(QFile::encodeName(dir->path()).constData(), 0777);
        root = QFile::encodeName(dir->path());
    }
    void cleanup()
    {
        ::chmod(QByteArray(root + "/ro").constData(), 0755);
        dir.reset();
    }

    void fileNames_data();
    void fileNames();
    void fileNamesRoundTrip();
    void givenNamesFindTheirFiles_data();
    void givenNamesFindTheirFiles();
    void urlsAndStoredNamesKeepTheBytes();
    void writesKeepTheFile_data();
    void writesKeepTheFile();
    void writeErrors_data();
    void writeErrors();
    void notCommitted();
    void documentInReadOnlyFolder();
    void stampsTellVersions();
    void saveDialogAsksAboutTheNameWritten();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QByteArray root;
};

// Each row pairs raw name bytes with the text shown for them; valid UTF-8, also beyond the BMP,
// shows as UTF-8, while overlong, surrogate, cut or too-large sequences show byte by byte as the
// rows give.
void TestFileSystem::fileNames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ascii") << QByteArray("/tmp/page.html") << "/tmp/page.html";
    QTest::newRow("utf-8") << QByteArray("/caf\xc3\xa9.html") << QStringLiteral("/caf\u00e9.html");
    QTest::newRow("latin-1 byte") << QByteArray("/caf\xe9.html") << QStringLiteral("/caf\u00e9.html");
    QTest::newRow("code page 0x80") << QByteArray("/\x80.txt") << QStringLiteral("/\u20ac.txt");
    QTest::newRow("overlong slash") << QByteArray("/a\xc0\xaf") << QStringLiteral("/a\u00c0\u00af");
    QTest::newRow("encoded surrogate") << QByteArray("/\xed\xa0\x80") << QStringLiteral("/\u00ed\u00a0\u20ac");
    QTest::newRow("cut sequence") << QByteArray("/x\xe2\x82") << QStringLiteral("/x\u00e2\u201a");
    QTest::newRow("outside the BMP") << QByteArray("/\xf0\x9f\x98\x80") << QStringLiteral("/\U0001F600");
    QTest::newRow("past U+10FFFF") << QByteArray("/\xf4\x90\x80\x80") << QStringLiteral("/\u00f4\u0090\u20ac\u20ac");
}

// For every row the decoded name must encode back to the same bytes, display as given, and equal
// Qt's own UTF-8 decoding when the bytes are UTF-8.
void TestFileSystem::fileNames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const QString name = platform::decodeFileName(bytes);
    QCOMPARE(platform::encodeFileName(name), bytes);
    QCOMPARE(platform::displayFileName(name), shown);
    if (isUtf8(bytes))
        QCOMPARE(name, QString::fromUtf8(bytes));
}

void TestFileSystem::fileNamesRoundTrip()
{
    // The fixed seed makes every run test the same 20000 names, each 1 to 11 bytes long as the
    // upper bound is exclusive.
    QRandomGenerator random(42);
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes(random.bounded(1, 12), Qt::Uninitialized);
        for (char& c : bytes) {
            // Mostly the bytes UTF-8 is made of, so valid and broken sequences both come up.
            const int pick = random.bounded(4);
            // Pick 0 gives printable ASCII, 1 a continuation byte from 0x80 to 0xBF, and 2 or 3 a
            // byte from 0xC0 up, so half the bytes start sequences and cut or broken ones are
            // common.
            c = char(pick == 0 ? random.bounded(0x20, 0x7F) : pick == 1 ? random.bounded(0x80, 0xC0)
                                                              : random.bounded(0xC0, 0x100));
        }
        const QString name = platform::decodeFileName(bytes);
        QCOMPARE(platform::encodeFileName(name), bytes);
        if (isUtf8(bytes))
            QCOMPARE(name, QString::fromUtf8(bytes));
    }
}

void TestFileSystem::givenNamesFindTheirFiles_data()
{
    // A given name is the displayed form under the test folder, or a file URL when it starts with
    // "<root>"; found is the raw byte name it must resolve to.
    QTest::addColumn<QString>("given");     // below the test folder; "<root>" stands for its URL form
    QTest::addColumn<QByteArray>("found");  // the bytes below the test folder

    QTest::newRow("name as shown") << "/one/caf\u00e9.html" << QByteArray("/one/caf\xe9.html");
    QTest::newRow("code page character") << "/one/\u20ac.txt" << QByteArray("/one/\x80.txt");
    // The "/both" folder holds two files that display alike; the one whose bytes are the UTF-8 of
    // the given name wins.
    QTest::newRow("exact name comes first") << "/both/caf\u00e9.html" << QByteArray("/both/caf\xc3\xa9.html");
    QTest::newRow("URL with the byte") << "<root>/both/caf%E9.html" << QByteArray("/both/caf\xe9.html");
    QTest::newRow("URL with UTF-8") << "<root>/both/caf%C3%A9.html" << QByteArray("/both/caf\xc3\xa9.html");
    QTest::newRow("folder as shown") << "/d\u00e9j\u00e0/page.html" << QByteArray("/d\xe9j\xe0/page.html");
    // A file that does not exist still resolves its folder to the folder's real bytes, so it is
    // created next to page.html.
    QTest::newRow("new file in such a folder") << "/d\u00e9j\u00e0/new.html" << QByteArray("/d\xe9j\xe0/new.html");
    QTest::newRow("mixed name") << "/one/na\u00efve caf\u00e9" << QByteArray("/one/na\xc3\xafve caf\xe9");
    // No file matches in another letter case, so the name falls back to plain UTF-8 bytes.
    QTest::newRow("other letter case is another name") << "/one/CAF\u00c9.html" << QByteArray("/one/CAF\xc3\x89.html");
    QTest::newRow("dot dot") << "/d\u00e9j\u00e0/../one/caf\u00e9.html" << QByteArray("/d\xe9j\xe0/../one/caf\xe9.html");
}

void TestFileSystem::givenNamesFindTheirFiles()
{
    QFETCH(QString, given);
    QFETCH(QByteArray, found);
    for (const char* folder : {"/one", "/both", "/d\xe9j\xe0"})
        QCOMPARE(::mkdir(QByteArray(root + folder).constData(), 0755), 0);
    for (const char* file : {"/one/caf\xe9.html", "/one/\x80.txt", "/one/na\xc3\xafve caf\xe9", "/both/caf\xe9.html",
                             "/both/caf\xc3\xa9.html", "/d\xe9j\xe0/page.html"})
        put(root + file, "x");
    const QString rootName = platform::decodeFileName(root);
    // The six characters of "<root>" are replaced by a file URL of the folder, percent-encoded
    // except for its slashes.
    if (given.startsWith(QLatin1String("<root>")))
        given = QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(rootName, "/")) + given.mid(6);
    else
        given = rootName + given;
    QCOMPARE(platform::encodeFileName(platform::fileOfGivenName(given)), root + found);

    // A relative name is taken from the current folder, whatever its bytes.
    if (!given.startsWith(QLatin1String("file:"))) {
        const QString before = QDir::currentPath();
        QCOMPARE(::chdir(QByteArray(root + "/d\xe9j\xe0").constData()), 0);
        QCOMPARE(platform::encodeFileName(platform::fileOfGivenName(QStringLiteral("..") + given.mid(rootName.size()))),
                 root + "/d\xe9j\xe0/.." + found);
        // The earlier current folder is restored, so later rows and tests start from it.
        QVERIFY(QDir::setCurrent(before));
    }
}

void TestFileSystem::urlsAndStoredNamesKeepTheBytes()
{
    // The names carry spaces, '#', '?', '%' and bytes that are not UTF-8, all of which must be
    // escaped in a URL and come back unchanged.
    const QList<QByteArray> names{"/tmp/page.html", "/tmp/my site/a b#c?.html", "/tmp/caf\xe9.html",
                                  "/tmp/d\xe9j\xe0/caf\xc3\xa9 100%.htm"};
    for (const QByteArray& bytes : names) {
        // Each name must come back to its bytes three ways: through the URL object, through the
        // URL's fully encoded text, and through the form stored in settings.
        const QString name = platform::decodeFileName(bytes);
        const QUrl url = platform::fileUrl(name);
        QVERIFY(url.isValid());
        QVERIFY(url.isLocalFile());
        QCOMPARE(platform::encodeFileName(platform::localFileOfUrl(url)), bytes);
        // Through text, as a browser or a D-Bus caller gets it.
        const QString text = url.toString(QUrl::FullyEncoded);
        QVERIFY(QStringView(text).isValidUtf16());
        QCOMPARE(platform::encodeFileName(platform::fileOfGivenName(text)), bytes);
        // A setting holds valid text only; a valid name is stored as it is.
        const QString stored = platform::storableFileName(name);
        QVERIFY(QStringView(stored).isValidUtf16());
        // The stored form equals the name exactly when its bytes are UTF-8; otherwise it is
        // rewritten into valid text that fileOfStoredName still maps back.
        QCOMPARE(stored == name, isUtf8(bytes));
        QCOMPARE(platform::encodeFileName(platform::fileOfStoredName(stored)), bytes);
    }
}

// inPlace says whether AtomicFile writes into the existing file instead of replacing it: so for a
// hard link, a read-only folder and another user's file, not for a plain file or a symbolic link.
void TestFileSystem::writesKeepTheFile_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("plain file") << "plain" << false;
    QTest::newRow("hard link") << "hard link" << true;
    QTest::newRow("symbolic link") << "symbolic link" << false;
    QTest::newRow("read-only folder") << "read-only folder" << true;
    QTest::newRow("another user's file") << "other owner" << true;
}

void TestFileSystem::writesKeepTheFile()
{
    QFETCH(QString, setup);
    QFETCH(bool, inPlace);
    QByteArray file = root + "/page.html";
    // Differs from file only for the symbolic link, which is written through while page.html is
    // checked.
    QByteArray written = file; // the name given to the writer
    mode_t mode = 0640;
    if (setup == "read-only folder") {
        QCOMPARE(::mkdir(QByteArray(root + "/ro").constData(), 0755), 0);
        file = written = root + "/ro/page.html";
        // Mode 0666 lets the unprivileged user write the file although not the folder holding it.
        mode = 0666; // writable by the unprivileged user
    }
    put(file, "old text", mode);
    if (setup == "hard link")
        QCOMPARE(::link(file.constData(), QByteArray(root + "/other.html").constData()), 0);
    if (setup == "symbolic link") {
        written = root + "/link.html";
        QCOMPARE(::symlink("page.html", written.constData()), 0);
    }
    if (setup == "other owner") {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QCOMPARE(::chown(file.constData(), Nobody, Nobody), 0);
    }
    if (setup == "read-only folder")
        QCOMPARE(::chmod(QByteArray(root + "/ro").constData(), 0555), 0);
    // Taken after every setup step, so inode, mode and owner can be compared with what the write
    // leaves.
    const struct stat before = lstatOf(file);
    {
        // The unprivileged user is held only within this block, for the read-only folder case,
        // where root's rights would hide the folder's permissions.
        std::optional<Unprivileged> user;
        if (setup == "read-only folder") {
            user.emplace();
            REQUIRE_UNPRIVILEGED(*user);
        }
        platform::AtomicFile out(platform::decodeFileName(written));
        out.open();
        QCOMPARE(out.writesInPlace(), inPlace);
        out.write("new ");
        out.write("text");
        out.commit();
    }
    const struct stat after = lstatOf(file);
    QCOMPARE(bytesOf(file), QByteArray("new text"));
    // The inode stays the same just when the write is in place; mode, owner and group are kept
    // either way.
    QCOMPARE(after.st_ino == before.st_ino, inPlace);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    if (setup == "hard link") {
        QCOMPARE(bytesOf(root + "/other.html"), QByteArray("new text"));
        // The link count is still 2, so both names still reach the one rewritten file.
        QCOMPARE(after.st_nlink, nlink_t(2));
    }
    if (setup == "symbolic link")
        QVERIFY(S_ISLNK(lstatOf(written).st_mode));
    // Nothing else is left in the folder.
    QCOMPARE(QDir(QFile::decodeName(file.left(file.lastIndexOf('/')))).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
             setup == "hard link" || setup == "symbolic link" ? 2 : 1);
}

// %1 is filled with the file's name; "File too large" comes from the write failing at the size
// limit.
void TestFileSystem::writeErrors_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("error");
    QTest::newRow("new file in a read-only folder") << "new" << "Cannot create file \"%1\". Permission denied";
    QTest::newRow("read-only file") << "read-only file" << "Cannot create file \"%1\". Permission denied";
    QTest::newRow("disk full in place") << "full" << "Cannot write file \"%1\". File too large";
}

void TestFileSystem::writeErrors()
{
    QFETCH(QString, setup);
    QFETCH(QString, error);
    // The folder starts writable for every user; it is made read-only afterwards except in the
    // read-only file case, where the 0444 file is what refuses.
    QCOMPARE(::mkdir(QByteArray(root + "/ro").constData(), 0777), 0);
    const QByteArray file = root + "/ro/page.html";
    if (setup != "new")
        put(file, "old text", setup == "read-only file" ? 0444 : 0666);
    if (setup != "read-only file")
        QCOMPARE(::chmod(QByteArray(root + "/ro").constData(), 0555), 0);
    QString message;
    {
        // Runs as the unprivileged user, because root would not be stopped by the permissions; in
        // the full case 5000 bytes pass the 1024-byte limit.
        Unprivileged user;
        REQUIRE_UNPRIVILEGED(user);
        std::optional<FileSizeLimit> full;
        if (setup == "full")
            full.emplace(1024);
        try {
            platform::writeFileAtomically(QFile::decodeName(file), QByteArray(5000, 'n'));
        } catch (const platform::FileError& e) {
            message = e.message();
        }
    }
    QCOMPARE(message, error.arg(QFile::decodeName(file)));
    // After every failure the old text is intact, and in the new case no file was ever made.
    QCOMPARE(bytesOf(file), setup == "new" ? QByteArray("<unreadable>") : QByteArray("old text"));
    QCOMPARE(QDir(QFile::decodeName(root + "/ro")).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
             setup == "new" ? 0 : 1);
}

// An AtomicFile destroyed without commit leaves the old text and no temporary file beside it.
void TestFileSystem::notCommitted()
{
    const QByteArray file = root + "/page.html";
    put(file, "old text");
    {
        platform::AtomicFile out(QFile::decodeName(file));
        out.open();
        out.write("half");
    }
    QCOMPARE(bytesOf(file), QByteArray("old text"));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"page.html"});
}

void TestFileSystem::documentInReadOnlyFolder()
{
    // A writable file in a folder the user cannot write, with a name that is not UTF-8.
    QCOMPARE(::mkdir(QByteArray(root + "/ro").constData(), 0777), 0);
    const QByteArray file = root + "/ro/caf\xe9.html";
    put(file, "caf\xe9 old", 0666);
    QCOMPARE(::chmod(QByteArray(root + "/ro").constData(), 0555), 0);
    const QString name = platform::decodeFileName(file);
    // A writable file with a non-UTF-8 name in a folder that cannot be written is loaded and saved
    // back through TSyntaxMemo; its text keeps the single-byte form it was read in.
    platform::TSyntaxMemo memo;
    memo.Lines().loadFromFile(name);
    QCOMPARE(memo.Lines().text(), QStringLiteral("caf\u00e9 old"));
    memo.Lines().setText(QStringLiteral("caf\u00e9 new"));
    {
        Unprivileged user;
        REQUIRE_UNPRIVILEGED(user);
        memo.Lines().saveToFile(name);
    }
    QCOMPARE(bytesOf(file), QByteArray("caf\xe9 new"));
}

void TestFileSystem::stampsTellVersions()
{
    const QByteArray file = root + "/page.html";
    const QString name = QFile::decodeName(file);
    // A missing file reports no existence; an unchanged file gives an equal stamp each time.
    QVERIFY(!platform::fileStamp(name).exists);
    put(file, "one");
    const platform::FileStamp first = platform::fileStamp(name);
    QVERIFY(first.exists);
    QCOMPARE(first.size, 3);
    QCOMPARE(platform::fileStamp(name), first);
    // Rewritten in place from 3 bytes to 5, the stamp differs by size.
    put(file, "three"); // in place: the size tells
    QVERIFY(!(platform::fileStamp(name) == first));
    const platform::FileStamp second = platform::fileStamp(name);
    put(root + "/other", "three");
    // Replaced by a file of the same size through rename, the stamp differs by inode.
    QCOMPARE(::rename(QByteArray(root + "/other").constData(), file.constData()), 0); // replaced: the inode tells
    QVERIFY(!(platform::fileStamp(name) == second));
}

void TestFileSystem::saveDialogAsksAboutTheNameWritten()
{
    // With no prompts installed the real Qt dialogs are used, so the timer below has to answer
    // them.
    platform::Prompts::install(nullptr); // the Qt dialogs themselves
    const QString folder = dir->path();
    put(root + "/index.html", "the user's page");
    // Typed: "index" (No), "index" again (Yes); then "fresh", which does not exist.
    const QStringList typed{"index", "index", "fresh"};
    QStringList questions, problems;
    int dialogs = 0;
    QTimer driver;
    driver.setInterval(10);
    // Every 10 ms the timer answers whatever modal window is open, as saveFile blocks in each
    // dialog's own loop.
    connect(&driver, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // Past the end of typed, value() gives an empty name.
            const QString name = typed.value(dialogs++);
            if (!typeFileName(dialog, name))
                problems << "no name field";
            static_cast<QDialog*>(dialog)->accept(); // the dialog's own accept, as OK runs it
            // A dialog that stays open did not take the name: closed, so the test fails instead of waiting.
            if (dialog->isVisible()) {
                problems << "the dialog stayed open with \"" + name + "\"";
                dialog->reject();
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            questions << box->text();
            // The first question is answered No, so the dialog comes back; the second is answered
            // Yes.
            box->button(questions.size() == 1 ? QMessageBox::No : QMessageBox::Yes)->click();
        }
    });
    driver.start();
    platform::Prompts& prompts = platform::Prompts::instance();
    // The default suffix turns "index" into index.html; two dialogs and two identical questions
    // lead to that name.
    QCOMPARE(prompts.saveFile("Save", folder, "HTML File|*.html", QString(), "html"), folder + "/index.html");
    QCOMPARE(problems, QStringList());
    QCOMPARE(dialogs, 2);
    const QString question = folder + "/index.html already exists.\nDo you want to replace it?";
    QCOMPARE(questions, QStringList({question, question}));
    // "fresh.html" does not exist, so no question is added and the count stays at 2.
    QCOMPARE(prompts.saveFile("Save", folder, "HTML File|*.html", QString(), "html"), folder + "/fresh.html");
    QCOMPARE(problems, QStringList());
    QCOMPARE(questions.size(), 2);
    // Only a name is returned: the page the user answered about is left untouched.
    QCOMPARE(bytesOf(root + "/index.html"), QByteArray("the user's page"));
}

QTEST_MAIN(TestFileSystem)
#include "tst_filesystem.moc"
