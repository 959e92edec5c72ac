/*
 * Tests the Registry singleton, which keeps each registry root as a text file in the Windows
 * registry export format, and tests platform::toInteger. Every case creates a TestEnvironment,
 * whose registryDir() is where the shared Registry::instance() keeps its hive files. cleanup()
 * clears the problem handler after each case. reopen() sets the same folder again so the next read
 * comes from disk, as after a restart. inOtherProcess forks a child with its own copy of the
 * registry object, and waitFor turns the child's exit into 0 for success. Results are checked
 * through file bytes, stat results and /proc/locks.
 */
#include "platform/Error.h"
#include "platform/Registry.h"
#include "platform/RegistryFormat.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QStringDecoder>

using platform::Registry;
using platform::RegistryError;
using platform::RegistryRoot;

namespace {

// Whether the process waits for a file lock: /proc/locks shows a waiting
// request as "N: -> FLOCK  ADVISORY  WRITE <pid> ...".
bool blockedOnLock(pid_t pid)
{
    // Example: a blocked request reads "1: -> FLOCK ADVISORY WRITE 1234 ...". After simplified()
    // and split, that gives [0]"1:", [1]"->", [2]"FLOCK", [3]"ADVISORY", [4]"WRITE", [5]"1234". So
    // a "->" in field 1 with the pid in field 5 marks a waiting request.
    const QList<QByteArray> lines = readFile(QStringLiteral("/proc/locks")).split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 5 && fields[1] == "->" && fields[5] == QByteArray::number(pid))
            return true;
    }
    return false;
}

// The root most cases use; its file is HKEY_CURRENT_USER.reg.
const RegistryRoot HKCU = RegistryRoot::CurrentUser;

// Runs `work` in a forked process, which has its own copy of the registry
// object: as another running editor would. Returns the child's pid.
pid_t inOtherProcess(const std::function<void()>& work)
{
    // In the child, fork returns 0. work runs there, and any exception becomes exit code 1. _exit
    // ends the child without atexit handlers or static destructors, so state copied from the
    // parent is not cleaned up a second time.
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 0;
        try {
            work();
        } catch (...) {
            code = 1;
        }
        ::_exit(code);
    }
    // The parent gets the child's pid and must pass it to waitFor to reap it.
    return pid;
}

int waitFor(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Returns 0 when work finished, 1 when it threw, and -1 when the child did not exit normally,
    // for example when a signal killed it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Drops what the registry has read, as a fresh start of the program would.
void reopen()
{
    Registry& r = Registry::instance();
    // The files on disk are left alone; only what was loaded from them is dropped.
    r.setDirectory(r.directory());
}

} // namespace

class TestRegistry : public QObject {
    Q_OBJECT

private slots:
    // Qt runs this after every test function and every data row. It removes handlers whose lambdas
    // capture a local problems list that no longer exists by then.
    void cleanup() { Registry::instance().setProblemHandler({}); }

    void roundTrip_data();
    void roundTrip();
    void fileFormat();
    void readsRegeditFiles_data();
    void readsRegeditFiles();
    void namesIgnoreCase();
    void enumerationOrder();
    void deleteKeyRemovesSubtree();
    void unchangedWriteKeepsFile();
    void seesOtherProcessWrites();
    void concurrentWritersLoseNothing();
    void writerWaitsForLock();
    void replaceIsAtomic();
    void everyVersionHasItsOwnStamp();
    void corruptFileKeptAsideAndReportedOnce_data();
    void corruptFileKeptAsideAndReportedOnce();
    void corruptCopyDoesNotClobber();
    void writesThroughLinks_data();
    void writesThroughLinks();
    void writeFailures_data();
    void writeFailures();
    void unreadableHiveRaises();
    void toInteger_data();
    void toInteger();
};

// Each row writes one name and value under a key. The rows cover text the file format must escape
// or encode: quotes, backslashes, control characters, embedded NULs, a lone surrogate, and a value
// long enough to need continuation lines.
void TestRegistry::roundTrip_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    const QString key = QStringLiteral("\\Software\\Halvorin\\Tavrel Edit\\Configuration");
    QTest::newRow("plain") << key << "FontName" << "Courier New";
    QTest::newRow("empty") << key << "Documents" << "";
    QTest::newRow("default value") << key << "" << "the default";
    QTest::newRow("quotes and backslashes") << key << "C:\\Program Files\\\"x\".exe"
                                            << "C:\\Dir \"quoted\" \\\\server\\share\\";
    QTest::newRow("unicode") << key << QStringLiteral("Größe ✓") << QStringLiteral("日本語 Ünïcödé 😀");
    QTest::newRow("line feed") << key << "Text" << "first\nsecond";
    QTest::newRow("cr lf") << key << "Text" << "first\r\nsecond\r\n";
    QTest::newRow("tab and bell") << key << "Text" << "a\tb\a";
    // The explicit length 4 keeps both NULs; without it, construction would stop at the first one.
    QTest::newRow("nul inside and at end") << key << "Text" << QString::fromUtf16(u"a\0b\0", 4);
    QTest::newRow("lone surrogate") << key << "Text" << QString(QChar(0xD800)) + "x";
    // With its line feed, this value cannot be written as a quoted string. 150 + 1 + 60 = 211
    // UTF-16 units as hex bytes take far more than 80 columns, so the writer must wrap it.
    QTest::newRow("long with break") << key << "Long" << QString(150, QLatin1Char('x')) + "\n" + QString(60, 'y');
    // Brackets, quotes, = and @ in names, and a value shaped like a section header, must not be
    // taken for syntax when read back.
    QTest::newRow("brackets in key") << "\\Software\\[odd] key ]" << "=\"@" << "[HKEY_CURRENT_USER\\x]";
    // Values that look like hex(1): data, or like the - deletion marker, must come back as the
    // plain strings that were written.
    QTest::newRow("looks like hex") << key << "Text" << "hex(1):41,00";
    QTest::newRow("dash") << key << "Text" << "-";
}

void TestRegistry::roundTrip()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, value);
    TestEnvironment env;
    Registry& r = Registry::instance();
    r.writeValue(HKCU, key, name, value);
    // A second value after the unusual one checks that whatever follows it is still parsed
    // correctly.
    r.writeValue(HKCU, key, "After", "still here");

    reopen();
    // After reopen(), both values come from the file, not from memory.
    QCOMPARE(r.readValue(HKCU, key, name), std::optional<QString>(value));
    QCOMPARE(r.readValue(HKCU, key, "After"), std::optional<QString>("still here"));
    // valueNames keeps write order: the row's name first, then After.
    QCOMPARE(r.valueNames(HKCU, key), QStringList({name, "After"}));

    // A hand-readable file: one line per value, none over regedit's width.
    const QByteArray text = readFile(r.hivePath(HKCU));
    QVERIFY(text.startsWith("Windows Registry Editor Version 5.00\n\n"));
    // Checks every line, continuations included, for at most 80 bytes and no control byte other
    // than tab. split('\n') has already removed the line feeds.
    for (const QByteArray& line : text.split('\n')) {
        QVERIFY2(line.size() <= 80, line.constData());
        for (char c : line)
            QVERIFY2(uchar(c) >= 0x20 || c == '\t', line.constData());
    }
}

void TestRegistry::fileFormat()
{
    TestEnvironment env;
    Registry& r = Registry::instance();
    r.writeValue(HKCU, "\\Software\\Halvorin", "", "default");
    r.writeValue(HKCU, "\\Software\\Halvorin", "Path", "C:\\Dir \"x\"");
    r.writeValue(HKCU, "\\Software\\Halvorin", "Lines", "a\nb");
    // Leading and trailing backslashes are ignored. A key with no values still gets its own
    // section, and so does every parent key, as Software shows in the expected text.
    r.createKey(HKCU, "Software\\Halvorin\\Empty\\");
    // The default value is written as @, and quotes and backslashes are escaped inside quoted
    // strings. A value holding a line feed becomes hex(1): its UTF-16LE units plus a terminating
    // NUL. For example, a, LF, b gives 61,00,0a,00,62,00 and then 00,00.
    const QByteArray expected = "Windows Registry Editor Version 5.00\n"
                                "\n"
                                "[HKEY_CURRENT_USER\\Software]\n"
                                "\n"
                                "[HKEY_CURRENT_USER\\Software\\Halvorin]\n"
                                "@=\"default\"\n"
                                "\"Path\"=\"C:\\\\Dir \\\"x\\\"\"\n"
                                "\"Lines\"=hex(1):61,00,0a,00,62,00,00,00\n"
                                "\n"
                                "[HKEY_CURRENT_USER\\Software\\Halvorin\\Empty]\n"
                                "\n";
    QCOMPARE(readFile(r.hivePath(HKCU)), expected);
    // Only HKCU was written, so the ClassesRoot file holds nothing.
    QCOMPARE(readFile(r.hivePath(RegistryRoot::ClassesRoot)), QByteArray());
    QVERIFY(QFileInfo(r.hivePath(HKCU)).fileName() == "HKEY_CURRENT_USER.reg");
    QCOMPARE(QFileInfo(r.hivePath(RegistryRoot::LocalMachine)).fileName(), QString("HKEY_LOCAL_MACHINE.reg"));
    // Each root's file sits directly in the registry folder, named after its root.
    QCOMPARE(QFileInfo(r.hivePath(HKCU)).absolutePath(), env.registryDir());
}

void TestRegistry::readsRegeditFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // "<missing>" for no value
    // Each row gives the file bytes, the key and name to read, and the expected text. notUtf8Line
    // also decides whether a single problem report and a .bad copy are expected.
    QTest::addColumn<int>("notUtf8Line");   // the first line read as Windows-1252; 0: none

    const QByteArray head = "Windows Registry Editor Version 5.00\r\n\r\n";
    QTest::newRow("cr lf") << head + "[HKEY_CURRENT_USER\\A]\r\n\"v\"=\"x\"\r\n" << "A" << "v" << "x" << 0;
    QTest::newRow("utf-8 bom") << "\xEF\xBB\xBF" + head + "[HKEY_CURRENT_USER\\A]\n\"v\"=\"\xC3\xBC\"\n"
                               << "A" << "v" << QStringLiteral("ü") << 0;
    {
        const QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                            "[HKEY_CURRENT_USER\\A\\Ä]\r\n\"v\"=\"ü€\"\r\n");
        // After the FF FE mark, each UTF-16 unit is appended low byte first, which gives UTF-16LE.
        QByteArray utf16("\xFF\xFE");
        for (QChar c : text)
            utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        // The key is stored as A\Ä but looked up as A\ä, so non-ASCII case folding is tested along
        // with the encoding.
        QTest::newRow("utf-16le bom") << utf16 << QStringLiteral("A\\ä") << "v" << QStringLiteral("ü€") << 0;
    }
    QTest::newRow("old header") << QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\"v\"=\"x\"\n") << "A" << "v" << "x" << 0;
    QTest::newRow("comment") << head + "; saved by hand\n[HKEY_CURRENT_USER\\A]\n\"v\"=\"x\"\n" << "A" << "v" << "x" << 0;
    // dword data reads back as unsigned decimal text: 0000001e gives 30, and ffffffff gives
    // 4294967295, not -1.
    QTest::newRow("dword") << head + "[HKEY_CURRENT_USER\\A]\n\"v\"=dword:0000001e\n" << "A" << "v" << "30" << 0;
    QTest::newRow("dword high bit") << head + "[HKEY_CURRENT_USER\\A]\n\"v\"=dword:ffffffff\n" << "A" << "v"
                                    << "4294967295" << 0;
    // A trailing backslash continues hex data on the next line, whose leading blanks are skipped.
    // The units give a, CR, LF, b, and the final NUL is not part of the value.
    QTest::newRow("hex(1) continued")
        << head + "[HKEY_CURRENT_USER\\A]\n\"v\"=hex(1):61,00,0d,00,0a,00,\\\n  62,00,00,00\n\"w\"=\"y\"\n" << "A"
        << "v" << "a\r\nb" << 0;
    // The line after a continued value must start a new entry and must not be joined to the hex
    // data.
    QTest::newRow("line after continuation") << head + "[HKEY_CURRENT_USER\\A]\n\"v\"=hex(1):61,00,\\\n  00,00\n\"w\"=\"y\"\n"
                                             << "A" << "w" << "y" << 0;
    // hex(2) data comes back unexpanded: %A% stays as written.
    QTest::newRow("hex(2)") << head + "[HKEY_CURRENT_USER\\A]\n\"v\"=hex(2):25,00,41,00,25,00,00,00\n" << "A" << "v"
                            << "%A%" << 0;
    // hex(7) strings are joined with line feeds, and the empty string that ends the list is not
    // included.
    QTest::newRow("hex(7)") << head + "[HKEY_CURRENT_USER\\A]\n\"v\"=hex(7):61,00,00,00,62,00,00,00,00,00\n" << "A"
                            << "v" << "a\nb" << 0;
    QTest::newRow("default value") << head + "[HKEY_CURRENT_USER\\A]\n@=\"d\"\n" << "A" << "" << "d" << 0;
    QTest::newRow("blanks around =") << head + "[HKEY_CURRENT_USER\\A]\n\"v\" = \"x\"\n" << "A" << "v" << "x" << 0;
    // =- deletes a value that an earlier section set.
    QTest::newRow("value deleted") << head + "[HKEY_CURRENT_USER\\A]\n\"v\"=\"x\"\n\n[HKEY_CURRENT_USER\\A]\n\"v\"=-\n"
                                   << "A" << "v" << "<missing>" << 0;
    // [-...] deletes the key together with its subkeys, and values listed under that header are
    // ignored.
    QTest::newRow("key deleted in merge")
        << head + "[HKEY_CURRENT_USER\\A\\B]\n\"v\"=\"x\"\n\n[-HKEY_CURRENT_USER\\A]\n\"w\"=\"ignored\"\n" << "A\\B"
        << "v" << "<missing>" << 0;
    // A plain section after a deletion creates the key again and holds the new value.
    QTest::newRow("key deleted then written")
        << head + "[HKEY_CURRENT_USER\\A]\n\"v\"=\"x\"\n[-HKEY_CURRENT_USER\\A]\n[HKEY_CURRENT_USER\\A]\n\"w\"=\"y\"\n"
        << "A" << "w" << "y" << 0;
    // A second header in the middle of the file is accepted, and sections whose names differ only
    // in case are merged. The later value, 2, wins.
    QTest::newRow("sections merged") << head + "[HKEY_CURRENT_USER\\A]\n\"v\"=\"1\"\n" + head
            + "[HKEY_CURRENT_USER\\a]\n\"V\"=\"2\"\n"
                                     << "A" << "v" << "2" << 0;
    // The root itself can hold values, which are read with an empty key.
    QTest::newRow("root values") << head + "[HKEY_CURRENT_USER]\n\"v\"=\"r\"\n" << "" << "v" << "r" << 0;

    // Regedit's own exports are UTF-16LE with a byte order mark.
    {
        const QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                            "[HKEY_CURRENT_USER\\Preise]\r\n\"Betrag\"=\"5 €\"\r\n"
                                            "\"Liste\"=hex(7):61,00,00,00,\\\r\n  62,00,00,00,00,00\r\n");
        QByteArray utf16("\xFF\xFE");
        for (QChar c : text)
            utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        QTest::newRow("utf-16le export, string") << utf16 << "Preise" << "Betrag" << QStringLiteral("5 €") << 0;
        QTest::newRow("utf-16le export, continued hex") << utf16 << "Preise" << "Liste" << "a\nb" << 0;
        // The same text, with each unit written high byte first after FE FF.
        QByteArray be("\xFE\xFF");
        for (QChar c : text)
            be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        QTest::newRow("utf-16be") << be << "Preise" << "Betrag" << QStringLiteral("5 €") << 0;
    }
    // One byte that is not UTF-8 (a price merged in by hand from a Windows-1252
    // file) is read as Windows-1252 on its line; the UTF-8 lines around it keep theirs.
    const QByteArray stray = head + "[HKEY_CURRENT_USER\\A]\r\n\"Name\"=\"M\xC3\xBCller\"\r\n\"Price\"=\"5 \x80\"\r\n"
                                    "\"Sign\"=\"\xE2\x82\xAC\"\r\n";
    QTest::newRow("stray 0x80, its line") << stray << "A" << "Price" << QStringLiteral("5 €") << 5;
    QTest::newRow("stray 0x80, line before") << stray << "A" << "Name" << QStringLiteral("Müller") << 5;
    QTest::newRow("stray 0x80, line after") << stray << "A" << "Sign" << QStringLiteral("€") << 5;
    QTest::newRow("utf-8 bom and a stray byte")
        << "\xEF\xBB\xBF" + head + "[HKEY_CURRENT_USER\\A]\n\"v\"=\"\xE9t\xE9\"\n" << "A" << "v" << QStringLiteral("été") << 4;
    // An export in the ANSI code page.
    const QByteArray ansi = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Caf\xE9]\r\n\"W\xE4hrung\"=\"\x80 5, caf\xE9\"\r\n"
                            "\"Quotes\"=\"\x84x\x93 \x96 \x99\"\r\n";
    QTest::newRow("windows-1252 export") << ansi << QStringLiteral("Café") << QStringLiteral("Währung")
                                         << QStringLiteral("€ 5, café") << 3;
    QTest::newRow("windows-1252 punctuation") << ansi << QStringLiteral("café") << "Quotes"
                                              << QStringLiteral("„x“ – ™") << 3;
}

void TestRegistry::readsRegeditFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QFETCH(int, notUtf8Line);
    TestEnvironment env;
    QStringList problems;
    Registry& r = Registry::instance();
    // Problems are collected in a list instead of going to the default handler. cleanup() removes
    // this handler again.
    r.setProblemHandler([&](const QString& m) { problems << m; });
    // The hive is written before the first read, so that read loads these bytes.
    const QString hive = env.writeFile("config/tavrel/HKEY_CURRENT_USER.reg", file);

    const auto value = r.readValue(HKCU, key, name);
    QCOMPARE(value.value_or("<missing>"), expected);
    if (notUtf8Line == 0) {
        QCOMPARE(problems, QStringList());
    } else {
        // Told once, with the line, and the file as it was is kept.
        r.valueNames(HKCU, key);
        QCOMPARE(problems.size(), 1);
        // The message names Windows-1252 and the first line that was not UTF-8. It also names the
        // copy, the hive path plus .bad, whose bytes equal the input.
        QVERIFY2(problems[0].contains(QStringLiteral("Windows-1252 (line %1").arg(notUtf8Line)), qPrintable(problems[0]));
        QVERIFY2(problems[0].contains(hive + ".bad"), qPrintable(problems[0]));
        QCOMPARE(readFile(hive + ".bad"), file);
    }

    // Rewriting keeps what was read, including values of other types.
    r.writeValue(HKCU, "Other", "n", "1");
    reopen();
    QCOMPARE(r.readValue(HKCU, key, name).value_or("<missing>"), expected);
    // Reloading the rewritten file reports nothing new.
    QCOMPARE(problems.size(), notUtf8Line ? 1 : 0);
    if (notUtf8Line) {
        // Stored as the characters that were read, in UTF-8.
        const QByteArray rewritten = readFile(hive);
        // No decoding error means every byte of the rewrite is valid UTF-8, and the value must
        // appear in it as a quoted string.
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString text = utf8(rewritten);
        QVERIFY(!utf8.hasError());
        QVERIFY2(text.contains(QLatin1Char('"') + expected + QLatin1Char('"')), rewritten.constData());
    }
}

void TestRegistry::namesIgnoreCase()
{
    TestEnvironment env;
    Registry& r = Registry::instance();
    r.writeValue(HKCU, "\\Software\\ToolBars\\Visible", "JavaScript", "True");
    // This path and name differ from the first write only in case, so the write replaces that
    // value and keeps the first spelling of the key and the name.
    r.writeValue(HKCU, "\\software\\TOOLBARS\\visible", "Javascript", "False");
    r.writeValue(HKCU, "\\Software\\Ärger\\Σίσυφος", "ÜBER", "1");
    // Case folding also covers non-ASCII letters, including accented Greek.
    r.writeValue(HKCU, "\\SOFTWARE\\ärger\\ΣΊΣΥΦΟΣ", "über", "2");

    QCOMPARE(r.subkeyNames(HKCU, "Software"), QStringList({"ToolBars", QStringLiteral("Ärger")}));
    QCOMPARE(r.subkeyNames(HKCU, "Software\\Toolbars"), QStringList({"Visible"}));
    QCOMPARE(r.valueNames(HKCU, "Software\\Toolbars\\Visible"), QStringList({"JavaScript"}));
    // A lookup in any case finds the latest data, False.
    QCOMPARE(r.readValue(HKCU, "SOFTWARE\\toolbars\\VISIBLE", "JAVASCRIPT"), std::optional<QString>("False"));
    QCOMPARE(r.valueNames(HKCU, QStringLiteral("Software\\ärger\\σίσυφος")), QStringList({QStringLiteral("ÜBER")}));
    QCOMPARE(r.readValue(HKCU, QStringLiteral("Software\\ärger\\σίσυφος"), QStringLiteral("über")),
             std::optional<QString>("2"));
    QVERIFY(r.keyExists(HKCU, "software\\toolbars"));
    // Names are matched whole: toolbar does not match ToolBars as a prefix.
    QVERIFY(!r.keyExists(HKCU, "software\\toolbar"));

    // The case first written survives a new start.
    reopen();
    QCOMPARE(r.subkeyNames(HKCU, "software"), QStringList({"ToolBars", QStringLiteral("Ärger")}));
    QCOMPARE(r.valueNames(HKCU, "Software\\Toolbars\\Visible"), QStringList({"JavaScript"}));
}

void TestRegistry::enumerationOrder()
{
    TestEnvironment env;
    Registry& r = Registry::instance();
    // Names keep insertion order and are not sorted: 10 comes before 9, and zeta before alpha.
    for (const char* n : {"zeta", "alpha", "Mid", "10", "9"})
        r.writeValue(HKCU, "K", n, n);
    // Writing ALPHA matches alpha, so only the data changes and the first spelling stays.
    r.writeValue(HKCU, "K", "ALPHA", "again"); // keeps its place
    for (const char* k : {"Zulu", "Alpha", "Echo"})
        r.createKey(HKCU, QStringLiteral("K\\") + k);
    r.deleteValue(HKCU, "K", "zeta");
    // After zeta is deleted, Zeta counts as new and is appended, so the values end alpha, Mid, 10,
    // 9, Zeta.
    r.writeValue(HKCU, "K", "Zeta", "back"); // goes to the end

    const QStringList values = {"alpha", "Mid", "10", "9", "Zeta"};
    const QStringList keys = {"Zulu", "Alpha", "Echo"};
    QCOMPARE(r.valueNames(HKCU, "K"), values);
    QCOMPARE(r.subkeyNames(HKCU, "K"), keys);
    QCOMPARE(r.readValue(HKCU, "K", "alpha"), std::optional<QString>("again"));
    // The order survives a reload, so the file keeps it as well.
    reopen();
    QCOMPARE(r.valueNames(HKCU, "K"), values);
    QCOMPARE(r.subkeyNames(HKCU, "K"), keys);
}

void TestRegistry::deleteKeyRemovesSubtree()
{
    TestEnvironment env;
    Registry& r = Registry::instance();
    r.writeValue(HKCU, "A\\List", "1", "x");
    r.writeValue(HKCU, "A\\List\\Sub\\Deeper", "v", "y");
    // Listing shares the prefix List. Deleting a\list must match whole path components, in any
    // case, and leave Listing alone.
    r.writeValue(HKCU, "A\\Listing", "v", "keep");
    r.deleteKey(HKCU, "a\\list");
    QVERIFY(!r.keyExists(HKCU, "A\\List"));
    QVERIFY(!r.keyExists(HKCU, "A\\List\\Sub\\Deeper"));
    QCOMPARE(r.readValue(HKCU, "A\\Listing", "v"), std::optional<QString>("keep"));
    r.deleteKey(HKCU, "A\\Missing\\Key"); // not an error
    reopen();
    QCOMPARE(r.subkeyNames(HKCU, "A"), QStringList({"Listing"}));
    // Nothing from the deleted subtree remains in the file itself.
    QVERIFY(!readFile(r.hivePath(HKCU)).contains("Deeper"));
}

void TestRegistry::unchangedWriteKeepsFile()
{
    TestEnvironment env;
    Registry& r = Registry::instance();
    r.writeValue(HKCU, "A\\B", "v", "x");
    const QString hive = r.hivePath(HKCU);
    const struct stat before = statOf(hive);
    QVERIFY(waitPastModificationTime(hive)); // past the file system's time granularity

    // None of these calls changes any data: the same value given in another case, keys that
    // already exist, and a value and key that are absent. None of them may rewrite the file.
    r.writeValue(HKCU, "a\\b", "V", "x");
    r.createKey(HKCU, "A\\B");
    r.createKey(HKCU, "A");
    r.deleteValue(HKCU, "A\\B", "missing");
    r.deleteKey(HKCU, "A\\Missing");
    QVERIFY(sameVersion(before, statOf(hive)));

    // A real change of data does give the file a new version.
    r.writeValue(HKCU, "A\\B", "v", "y");
    QVERIFY(!sameVersion(before, statOf(hive)));
}

void TestRegistry::seesOtherProcessWrites()
{
    TestEnvironment env;
    Registry& r = Registry::instance();
    r.writeValue(HKCU, "Shared", "mine", "1");
    QCOMPARE(r.readValue(HKCU, "Shared", "theirs"), std::nullopt);

    // The child checks that it sees mine=1 and then writes two values. A failed check throws,
    // which waitFor reports as 1.
    QCOMPARE(waitFor(inOtherProcess([] {
                 Registry& other = Registry::instance();
                 if (other.readValue(HKCU, "Shared", "mine") != std::optional<QString>("1"))
                     throw 1;
                 other.writeValue(HKCU, "Shared", "theirs", "2");
                 other.writeValue(HKCU, "Shared", "mine", "changed");
             })),
             0);
    // The parent's next read notices that the file changed and loads it again, without any
    // reopen().
    QCOMPARE(r.readValue(HKCU, "Shared", "theirs"), std::optional<QString>("2"));
    QCOMPARE(r.readValue(HKCU, "Shared", "mine"), std::optional<QString>("changed"));

    // Our next write merges with theirs.
    r.writeValue(HKCU, "Shared", "third", "3");
    // The child sees the parent's third value merged after the values it wrote earlier.
    QCOMPARE(waitFor(inOtherProcess([] {
                 Registry& other = Registry::instance();
                 if (other.valueNames(HKCU, "Shared") != QStringList({"mine", "theirs", "third"}))
                     throw 1;
             })),
             0);

    // A hand edit is seen as well.
    QVERIFY(waitPastModificationTime(r.hivePath(HKCU)));
    // The hand-written file replaces everything, so values not in it, such as theirs, are gone on
    // the next read.
    env.writeFile("config/tavrel/HKEY_CURRENT_USER.reg",
                  "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Shared]\n\"mine\"=\"by hand\"\n");
    QCOMPARE(r.readValue(HKCU, "Shared", "mine"), std::optional<QString>("by hand"));
    QCOMPARE(r.readValue(HKCU, "Shared", "theirs"), std::nullopt);
}

void TestRegistry::concurrentWritersLoseNothing()
{
    TestEnvironment env;
    Registry& r = Registry::instance();
    r.writeValue(HKCU, "Shared", "start", "0");
    QList<pid_t> children;
    // Four children each write 25 values while the parent writes 25 into a subkey. Every write
    // must merge with the others instead of overwriting them.
    for (int w = 0; w < 4; ++w) {
        children << inOtherProcess([w] {
            for (int i = 0; i < 25; ++i)
                Registry::instance().writeValue(HKCU, "Shared", QStringLiteral("w%1-%2").arg(w).arg(i),
                                                QString::number(i));
        });
    }
    for (int i = 0; i < 25; ++i)
        r.writeValue(HKCU, "Shared\\Parent", QString::number(i), "p");
    for (pid_t pid : children)
        QCOMPARE(waitFor(pid), 0);

    // 1 + 4 × 25 = 101 values: start plus w0-0 through w3-24.
    QCOMPARE(r.valueNames(HKCU, "Shared").size(), 1 + 4 * 25);
    QCOMPARE(r.valueNames(HKCU, "Shared\\Parent").size(), 25);
    for (int w = 0; w < 4; ++w)
        QCOMPARE(r.readValue(HKCU, "Shared", QStringLiteral("w%1-24").arg(w)), std::optional<QString>("24"));
    // Only the hive and its lock file remain; no temporary file is left behind.
    QCOMPARE(QDir(env.registryDir()).entryList(QDir::Files), QStringList({"HKEY_CURRENT_USER.reg", "HKEY_CURRENT_USER.reg.lock"}));
}

void TestRegistry::writerWaitsForLock()
{
    TestEnvironment env;
    Registry& r = Registry::instance();
    r.writeValue(HKCU, "K", "before", "1");
    const QString hive = r.hivePath(HKCU);

    // Takes an exclusive flock on the hive's .lock file, so the child's write has to wait for it.
    const int lockFd = ::open(QFile::encodeName(hive + ".lock").constData(), O_RDWR | O_CREAT, 0644);
    QVERIFY(lockFd >= 0);
    QCOMPARE(::flock(lockFd, LOCK_EX), 0);
    // The child's copy of lockFd refers to the same open lock, so the child must close it or it
    // would hold the lock too.
    const pid_t child = inOtherProcess([lockFd] {
        ::close(lockFd); // the child's copy would hold the lock as well
        Registry::instance().writeValue(HKCU, "K", "during", "2");
    });
    // The kernel lists the child's request as blocked behind ours.
    QTRY_VERIFY_WITH_TIMEOUT(blockedOnLock(child), 10000);
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child has not yet exited.
    QCOMPARE(::waitpid(child, &status, WNOHANG), 0); // still waiting for the lock
    QVERIFY(!readFile(hive).contains("during"));

    // A writer holding the lock sees a consistent file and its write is kept.
    QFile f(hive);
    // Appends a value to the file's last section, K, while the lock is held. The child's write
    // must merge it and must not overwrite it.
    QVERIFY(f.open(QIODevice::Append));
    f.write("\"added\"=\"under lock\"\n");
    f.close();
    ::close(lockFd);
    // Closing the descriptor released the flock, so the child can finish its write and exit with
    // 0.
    QCOMPARE(waitFor(child), 0);
    QCOMPARE(r.readValue(HKCU, "K", "during"), std::optional<QString>("2"));
    QCOMPARE(r.readValue(HKCU, "K", "added"), std::optional<QString>("under lock"));
    QCOMPARE(r.readValue(HKCU, "K", "before"), std::optional<QString>("1"));
}

void TestRegistry::replaceIsAtomic()
{
    TestEnvironment env;
    Registry& r = Registry::instance();
    r.writeValue(HKCU, "K", "v", "old");
    const QString hive = r.hivePath(HKCU);
    const QByteArray oldText = readFile(hive);
    ::chmod(QFile::encodeName(hive).constData(), 0640);

    // A reader that opened the file before the write keeps reading the whole old version.
    const int fd = ::open(QFile::encodeName(hive).constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    const struct stat before = statOf(hive);
    // A 5000-character value makes the new file far larger than the old one, so any in-place write
    // would be visible through fd.
    r.writeValue(HKCU, "K", "v", QString(5000, QLatin1Char('n')));
    const struct stat after = statOf(hive);
    // A new inode shows the file was replaced by another file, not rewritten in place.
    QVERIFY(before.st_ino != after.st_ino);
    QCOMPARE(after.st_mode & 0777, mode_t(0640)); // the file keeps its permissions

    // The buffer is ten bytes longer than the old content, so any bytes past the old end would
    // show up in n.
    QByteArray seen(oldText.size() + 10, '\0');
    const ssize_t n = ::read(fd, seen.data(), size_t(seen.size()));
    ::close(fd);
    QCOMPARE(seen.left(n), oldText);
    QVERIFY(readFile(hive).contains("nnnn"));
    // No temporary file is left behind.
    QCOMPARE(QDir(env.registryDir()).entryList(QDir::Files), QStringList({"HKEY_CURRENT_USER.reg", "HKEY_CURRENT_USER.reg.lock"}));
}

void TestRegistry::everyVersionHasItsOwnStamp()
{
    // Quick writes of equal size within one clock tick, with inode numbers
    // reused: a reader must still tell each version apart by its stat.
    TestEnvironment env;
    Registry& r = Registry::instance();
    const QString hive = r.hivePath(HKCU);
    QList<struct stat> versions;
    for (int i = 0; i < 30; ++i) {
        // i % 10 keeps every value to one digit, so all 30 files have the same size.
        r.writeValue(HKCU, "K", "v", QString::number(i % 10));
        versions << statOf(hive);
    }
    // Each of the 30 stats must differ from every earlier one: 30 × 29 / 2 = 435 pairs.
    for (int i = 0; i < versions.size(); ++i)
        for (int j = 0; j < i; ++j)
            QVERIFY2(!sameVersion(versions[i], versions[j]), qPrintable(QStringLiteral("%1 vs %2").arg(i).arg(j)));

    // Even when the clock gives a new version no later time than the old one
    // (a coarse clock; here a file stamped in the future), the new one is later.
    struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 3600, 0}};
    // UTIME_OMIT leaves the access time alone, and the modification time is set one hour ahead.
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(hive).constData(), times, 0), 0);
    const struct stat future = statOf(hive);
    r.writeValue(HKCU, "K", "v", "x");
    const struct stat next = statOf(hive);
    // The next write's mtime must still be strictly later than that future stamp.
    QVERIFY(next.st_mtim.tv_sec > future.st_mtim.tv_sec
            || (next.st_mtim.tv_sec == future.st_mtim.tv_sec && next.st_mtim.tv_nsec > future.st_mtim.tv_nsec));

    // And a process that read one version sees the next one.
    r.writeValue(HKCU, "K", "v", "9");
    // This read loads the version in which v is 9.
    QCOMPARE(r.readValue(HKCU, "K", "v"), std::optional<QString>("9"));
    for (int i = 0; i < 5; ++i) {
        // Each child changes only a one-digit value, so the size stays the same, yet the parent
        // must still see the new version.
        QCOMPARE(waitFor(inOtherProcess([i] { Registry::instance().writeValue(HKCU, "K", "v", QString::number(i)); })), 0);
        QCOMPARE(r.readValue(HKCU, "K", "v"), std::optional<QString>(QString::number(i)));
    }
}

void TestRegistry::corruptFileKeptAsideAndReportedOnce_data()
{
    QTest::addColumn<QByteArray>("badLine");
    QTest::addColumn<bool>("beforeSection");

    // In the file, \d is a backslash followed by a letter that no escape accepts.
    QTest::newRow("bad escape") << QByteArray("\"bad\"=\"C:\\dir\"") << false;
    QTest::newRow("unterminated") << QByteArray("\"bad\"=\"open") << false;
    QTest::newRow("garbage") << QByteArray("this is not a registry line") << false;
    QTest::newRow("bad hex") << QByteArray("\"bad\"=hex(1):4x,00") << false;
    // Three bytes cannot form whole UTF-16 units.
    QTest::newRow("odd utf-16") << QByteArray("\"bad\"=hex(1):41,00,42") << false;
    // Nine hex digits do not fit in 32 bits.
    QTest::newRow("bad dword") << QByteArray("\"bad\"=dword:123456789") << false;
    QTest::newRow("no equals") << QByteArray("\"bad\" \"x\"") << false;
    QTest::newRow("value before any key") << QByteArray("\"bad\"=\"x\"") << true;
    // A section for another root is refused in this root's file.
    QTest::newRow("other root") << QByteArray("[HKEY_LOCAL_MACHINE\\Bad]") << false;
    // The doubled backslash makes an empty path component.
    QTest::newRow("empty key name") << QByteArray("[HKEY_CURRENT_USER\\A\\\\B]") << false;
}

void TestRegistry::corruptFileKeptAsideAndReportedOnce()
{
    QFETCH(QByteArray, badLine);
    QFETCH(bool, beforeSection);
    TestEnvironment env;
    QStringList problems;
    Registry& r = Registry::instance();
    r.setProblemHandler([&](const QString& m) { problems << m; });

    const QByteArray content = beforeSection
        ? QByteArray("Windows Registry Editor Version 5.00\n\n" + badLine + "\n[HKEY_CURRENT_USER\\A]\n\"good\"=\"1\"\n"
                     "\n[HKEY_CURRENT_USER\\B]\n\"good\"=\"2\"\n")
        : QByteArray("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\A]\n\"good\"=\"1\"\n" + badLine
            + "\n\n[HKEY_CURRENT_USER\\B]\n\"good\"=\"2\"\n");
    const int badLineNo = beforeSection ? 3 : 5;
    const QString hive = env.writeFile("config/tavrel/HKEY_CURRENT_USER.reg", content);

    // What can be read is used.
    QCOMPARE(r.readValue(HKCU, "A", "good"), std::optional<QString>("1"));
    QCOMPARE(r.readValue(HKCU, "B", "good"), std::optional<QString>("2"));
    QCOMPARE(r.readValue(HKCU, "A", "bad"), std::nullopt);
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].contains(hive), qPrintable(problems[0]));
    QVERIFY2(problems[0].contains(QStringLiteral("line %1 ").arg(badLineNo)), qPrintable(problems[0]));
    QVERIFY2(problems[0].contains(hive + ".bad"), qPrintable(problems[0]));
    QCOMPARE(readFile(hive + ".bad"), content);
    QCOMPARE(readFile(hive), content); // untouched by reading

    // Not told again, by reads or by the first write, which drops the bad line.
    r.keyExists(HKCU, "A");
    // This write drops the bad line from the hive, while the .bad copy keeps the original bytes.
    r.writeValue(HKCU, "A", "new", "3");
    r.valueNames(HKCU, "B");
    QCOMPARE(problems.size(), 1);
    reopen();
    QCOMPARE(r.readValue(HKCU, "A", "good"), std::optional<QString>("1"));
    QCOMPARE(r.readValue(HKCU, "A", "new"), std::optional<QString>("3"));
    QCOMPARE(r.readValue(HKCU, "B", "good"), std::optional<QString>("2"));
    QCOMPARE(problems.size(), 1);
    QCOMPARE(readFile(hive + ".bad"), content);
}

void TestRegistry::corruptCopyDoesNotClobber()
{
    TestEnvironment env;
    QStringList problems;
    Registry& r = Registry::instance();
    r.setProblemHandler([&](const QString& m) { problems << m; });
    const QByteArray content = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\A]\n\"v\"=\"1\"\n???\n";
    const QString hive = env.writeFile("config/tavrel/HKEY_CURRENT_USER.reg", content);
    // An existing .bad file is left untouched, and the next free name, .bad1, is used instead.
    env.writeFile("config/tavrel/HKEY_CURRENT_USER.reg.bad", "an older copy");

    QCOMPARE(r.readValue(HKCU, "A", "v"), std::optional<QString>("1"));
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].contains(hive + ".bad1"), qPrintable(problems[0]));
    QCOMPARE(readFile(hive + ".bad"), QByteArray("an older copy"));
    QCOMPARE(readFile(hive + ".bad1"), content);

    // A new start finds the same damage: told again, but no second copy.
    reopen();
    QCOMPARE(r.readValue(HKCU, "A", "v"), std::optional<QString>("1"));
    QCOMPARE(problems.size(), 2);
    QVERIFY(problems[1].contains(hive + ".bad1"));
    // The damage is the same as the copy already made, so the problem is reported again but no
    // .bad2 appears.
    QVERIFY(!QFile::exists(hive + ".bad2"));

    // Damaged again later by hand: a new copy.
    QVERIFY(waitPastModificationTime(hive));
    r.writeValue(HKCU, "A", "w", "2");
    // Appending a garbage line after a real write is new damage, so it gets its own copy, .bad2.
    env.writeFile("config/tavrel/HKEY_CURRENT_USER.reg", readFile(hive) + "!!!\n");
    QCOMPARE(r.readValue(HKCU, "A", "w"), std::optional<QString>("2"));
    QCOMPARE(problems.size(), 3);
    QVERIFY(readFile(hive + ".bad2").endsWith("!!!\n"));
}

void TestRegistry::writesThroughLinks_data()
{
    // The hive config/tavrel/HKEY_CURRENT_USER.reg links to dotfiles/hkcu.reg,
    // directly or through links/hkcu.reg. "$ROOT" is the test's folder.
    QTest::addColumn<QString>("hiveLink");
    QTest::addColumn<QString>("secondLink"); // what links/hkcu.reg points to; empty: no such link
    QTest::addColumn<bool>("targetExists");

    QTest::newRow("absolute") << "$ROOT/dotfiles/hkcu.reg" << "" << true;
    QTest::newRow("relative") << "../../dotfiles/hkcu.reg" << "" << true;
    QTest::newRow("chain of two, relative") << "../../links/hkcu.reg" << "../dotfiles/hkcu.reg" << true;
    QTest::newRow("chain of two, absolute then relative") << "$ROOT/links/hkcu.reg" << "../dotfiles/hkcu.reg" << true;
    QTest::newRow("target not made yet") << "../../links/hkcu.reg" << "$ROOT/dotfiles/hkcu.reg" << false;
}

void TestRegistry::writesThroughLinks()
{
    QFETCH(QString, hiveLink);
    QFETCH(QString, secondLink);
    QFETCH(bool, targetExists);
    TestEnvironment env;
    Registry& r = Registry::instance();
    // $ROOT is replaced by the test folder, so absolute link texts are known exactly.
    hiveLink.replace("$ROOT", env.root());
    secondLink.replace("$ROOT", env.root());
    const QString hive = r.hivePath(HKCU);
    const QString target = env.path("dotfiles/hkcu.reg");
    QVERIFY(QDir().mkpath(env.registryDir()) && QDir().mkpath(env.path("dotfiles")) && QDir().mkpath(env.path("links")));
    if (targetExists) {
        env.writeFile("dotfiles/hkcu.reg", "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\A]\n\"old\"=\"kept\"\n");
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0600), 0);
    }
    // Returns the text stored in a link, or an empty string when it cannot be read. It is used to
    // show the links stay links and are not replaced by files.
    auto linkTo = [](const QString& link) {
        QByteArray buffer(4096, '\0');
        const ssize_t n = ::readlink(QFile::encodeName(link).constData(), buffer.data(), size_t(buffer.size()));
        return n < 0 ? QString() : QFile::decodeName(buffer.left(n));
    };
    // The hive's own path becomes the first link.
    QCOMPARE(::symlink(QFile::encodeName(hiveLink).constData(), QFile::encodeName(hive).constData()), 0);
    if (!secondLink.isEmpty())
        QCOMPARE(::symlink(QFile::encodeName(secondLink).constData(),
                           QFile::encodeName(env.path("links/hkcu.reg")).constData()), 0);

    if (targetExists)
        QCOMPARE(r.readValue(HKCU, "A", "old"), std::optional<QString>("kept"));
    r.writeValue(HKCU, "A", "v", "first");
    r.writeValue(HKCU, "A", "w", "second");

    // The links stay as they were; the file at their end holds the values.
    QCOMPARE(linkTo(hive), hiveLink);
    if (!secondLink.isEmpty())
        QCOMPARE(linkTo(env.path("links/hkcu.reg")), secondLink);
    const QByteArray text = readFile(target);
    QVERIFY2(text.contains("\"v\"=\"first\"\n\"w\"=\"second\""), text.constData());
    QCOMPARE(text.contains("\"old\"=\"kept\""), targetExists);
    if (targetExists)
        QCOMPARE(statOf(target).st_mode & 0777, mode_t(0600));
    // The temporary file was beside the target and is gone; the lock is there too.
    QCOMPARE(QDir(env.path("dotfiles")).entryList(QDir::Files | QDir::System),
             QStringList({"hkcu.reg", "hkcu.reg.lock"}));
    // The registry folder holds only the link. The lock and the temporary file go beside the final
    // target, not here.
    QCOMPARE(QDir(env.registryDir()).entryList(QDir::Files | QDir::System), QStringList({"HKEY_CURRENT_USER.reg"}));

    // Another editor reads them through the links, and writes through them too.
    QCOMPARE(waitFor(inOtherProcess([] {
                 // The child reads and writes through the same links, and the parent sees its
                 // value without reopen().
                 if (Registry::instance().readValue(HKCU, "A", "w") != std::optional<QString>("second"))
                     throw 1;
                 Registry::instance().writeValue(HKCU, "A", "v", "theirs");
             })),
             0);
    QCOMPARE(r.readValue(HKCU, "A", "v"), std::optional<QString>("theirs"));
    QCOMPARE(linkTo(hive), hiveLink);
}

void TestRegistry::writeFailures_data()
{
    QTest::addColumn<QString>("hiveSetup"); // "hive is a folder" or "folder is a file"
    QTest::newRow("hive is a folder") << "hive is a folder";
    QTest::newRow("folder is a file") << "folder is a file";
    QTest::newRow("hive is a link loop") << "hive is a link loop";
}

void TestRegistry::writeFailures()
{
    QFETCH(QString, hiveSetup);
    TestEnvironment env;
    Registry& r = Registry::instance();
    // The hive cannot be written in three ways: its path is a folder, its path is a loop of two
    // links, or its folder would have to be made inside a regular file.
    if (hiveSetup == "hive is a folder") {
        QVERIFY(QDir().mkpath(r.hivePath(HKCU)));
    } else if (hiveSetup == "hive is a link loop") {
        QVERIFY(QDir().mkpath(env.registryDir()));
        QCOMPARE(::symlink("loop", QFile::encodeName(r.hivePath(HKCU)).constData()), 0);
        // HKEY_CURRENT_USER.reg points to loop, and loop points back to it, so resolving them
        // never ends.
        QCOMPARE(::symlink("HKEY_CURRENT_USER.reg", QFile::encodeName(env.registryDir() + "/loop").constData()), 0);
    } else {
        env.writeFile("blocker", "a file");
        // tavrel would have to be created under a regular file, which cannot succeed.
        r.setDirectory(env.path("blocker/tavrel"));
    }

    try {
        r.createKey(HKCU, "\\Software\\Halvorin\\Tavrel Edit");
        QFAIL("no error");
    } catch (const RegistryError& e) {
        // Failures are thrown as RegistryError with fixed message texts and the class name
        // ERegistryException.
        QCOMPARE(e.message(), QStringLiteral("Cannot create key: \\Software\\Halvorin\\Tavrel Edit"));
        QCOMPARE(e.className(), QStringLiteral("ERegistryException"));
    }
    try {
        r.writeValue(HKCU, "\\Software", "FontName", "Arial");
        QFAIL("no error");
    } catch (const RegistryError& e) {
        QCOMPARE(e.message(), QStringLiteral("Failed to set data for 'FontName'"));
    }
    // The other hives are not affected by a broken one.
    if (hiveSetup != "folder is a file") {
        // LocalMachine uses its own file in the same folder, so it still works.
        r.writeValue(RegistryRoot::LocalMachine, "K", "v", "x");
        QCOMPARE(r.readValue(RegistryRoot::LocalMachine, "K", "v"), std::optional<QString>("x"));
    }
    // A name the file cannot hold is refused, not written broken.
    TestEnvironment fresh;
    // A second environment gives a working hive, so these refusals come from the names alone: a
    // line feed in a value name or a key, or a lone low surrogate.
    QVERIFY_THROWS_EXCEPTION(RegistryError, r.writeValue(HKCU, "K", "two\nlines", "x"));
    QVERIFY_THROWS_EXCEPTION(RegistryError, r.createKey(HKCU, "K\\two\nlines"));
    QVERIFY_THROWS_EXCEPTION(RegistryError, r.writeValue(HKCU, "K", QString(QChar(0xDC00)) + "x", "x"));
    // Refused writes leave no key behind.
    QVERIFY(!r.keyExists(HKCU, "K"));
}

void TestRegistry::unreadableHiveRaises()
{
    TestEnvironment env;
    Registry& r = Registry::instance();
    // A folder in the hive's place cannot be read as a file, so reads throw.
    QVERIFY(QDir().mkpath(r.hivePath(HKCU)));
    QVERIFY_THROWS_EXCEPTION(RegistryError, r.readValue(HKCU, "K", "v"));
    // A missing hive and a missing folder are simply empty.
    r.setDirectory(env.path("nowhere/tavrel"));
    QCOMPARE(r.readValue(HKCU, "K", "v"), std::nullopt);
    QVERIFY(!r.keyExists(HKCU, "K"));
    // The empty path is the root key, which exists even without a file.
    QVERIFY(r.keyExists(HKCU, ""));
    // Reading never creates the missing folder.
    QVERIFY(!QFile::exists(env.path("nowhere")));
}

// $ marks hexadecimal. Hex values up to $FFFFFFFF keep their 32-bit pattern, so $FFFFFFFF gives
// -1. Decimal text must fit the int range. Surrounding blanks are accepted, but inner blanks and
// trailing letters are not.
void TestRegistry::toInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("expected");

    QTest::newRow("plain") << "42" << true << 42;
    QTest::newRow("blanks") << "  42 " << true << 42;
    QTest::newRow("negative") << "-17" << true << -17;
    QTest::newRow("plus") << "+3" << true << 3;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("max") << "2147483647" << true << 2147483647;
    // 2147483648 does not fit in an int, so the value is written as a long long literal and then
    // narrowed.
    QTest::newRow("min") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("hex") << "$1F" << true << 31;
    QTest::newRow("hex lower") << "$ff" << true << 255;
    QTest::newRow("hex all bits") << "$FFFFFFFF" << true << -1;
    QTest::newRow("hex system colour") << "$80000005" << true << int(0x80000005u);
    // A sign may come before $.
    QTest::newRow("negative hex") << "-$10" << true << -16;
    QTest::newRow("too big") << "2147483648" << false << 0;
    QTest::newRow("hex too big") << "$100000000" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blank") << "   " << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("dollar only") << "$" << false << 0;
    QTest::newRow("word") << "True" << false << 0;
    QTest::newRow("decimal point") << "1.5" << false << 0;
    QTest::newRow("trailing letter") << "12a" << false << 0;
    QTest::newRow("inner blank") << "1 2" << false << 0;
    // C-style 0x is refused; only $ marks hex.
    QTest::newRow("c hex") << "0x10" << false << 0;
    QTest::newRow("bad hex digit") << "$1G" << false << 0;
}

void TestRegistry::toInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, expected);
    if (valid) {
        QCOMPARE(platform::toInteger(text), expected);
        return;
    }
    try {
        platform::toInteger(text);
        QFAIL("no error");
    } catch (const platform::ConvertError& e) {
        // Invalid text throws a ConvertError whose message quotes the input and whose class name
        // is EConvertError.
        QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        QCOMPARE(e.className(), QStringLiteral("EConvertError"));
    }
}

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
