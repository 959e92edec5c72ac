/*
 * Checks the settings store against a registry set up fresh for each test. Each test builds a
 * TestEnvironment and goes through ReadSetting, WriteSetting and the list and delete helpers. It
 * then looks straight into the hives through Registry::instance() to see what reached storage.
 * Several tests take stat results of a hive or desktop file around a call, after
 * waitPastModificationTime, so that a needless rewrite would show a new modification time. The
 * rest cover edit-verb registration, desktop Exec quoting, machine-wide values and colour text in
 * both directions, mostly as QtTest tables with paired _data slots.
 */
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "settings/ColourText.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using platform::Registry;
using platform::RegistryRoot;

namespace {

// Short aliases for the three registry roots the tests touch.
const RegistryRoot HKCU = RegistryRoot::CurrentUser;
const RegistryRoot HKCR = RegistryRoot::ClassesRoot;
const RegistryRoot HKLM = RegistryRoot::LocalMachine;
// Marks "no value" in table columns and is the fallback of stored(). Rows that store an empty
// string on purpose can still be told apart from a missing value.
const QString kMissing = QStringLiteral("<missing>");

// Reads a value straight from the current-user hive, past the settings store, so a test sees
// exactly the text that was stored; an absent value gives kMissing.
QString stored(const QString& key, const QString& name)
{
    return Registry::instance().readValue(HKCU, key, name).value_or(kMissing);
}

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void readKinds_data();
    void readKinds();
    void writeKinds_data();
    void writeKinds();
    void integerWriteRejectsNonNumber();
    void readCreatesKeyButNotSection();
    void oneValueManyAddresses();
    void lists();
    void deleteRemovesSubkeys();
    void registryErrorsPropagate();
    void registerEditVerb();
    void registerEditVerbStopsAtFailure();
    void desktopExecQuoting_data();
    void desktopExecQuoting();
    void machineValues();
    void colourAsText_data();
    void colourAsText();
    void colourReadFromText_data();
    void colourReadFromText();
};

// Rows accept only the exact kind names String, Integer and Boolean. Any other spelling reads
// nothing at all, not the default.
void TestSettingsStore::readKinds_data()
{
    QTest::addColumn<QString>("storedText"); // kMissing: no value
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("def");
    QTest::addColumn<QString>("expected"); // kMissing: nothing read

    QTest::newRow("string") << "Courier New" << "String" << "x" << "Courier New";
    QTest::newRow("string empty") << "" << "String" << "x" << "";
    QTest::newRow("string missing") << kMissing << "String" << "Courier New" << "Courier New";
    QTest::newRow("integer") << "12" << "Integer" << "9" << "12";
    // Integer text is trimmed before parsing, so " 12 " reads as 12.
    QTest::newRow("integer blanks") << " 12 " << "Integer" << "9" << "12";
    QTest::newRow("integer negative") << "-3" << "Integer" << "9" << "-3";
    // A leading $ marks hexadecimal: $10 reads as 16.
    QTest::newRow("integer hex") << "$10" << "Integer" << "9" << "16";
    QTest::newRow("integer missing") << kMissing << "Integer" << "9" << "9";
    // Integer text that does not parse, or is empty, falls back to the default instead of failing.
    QTest::newRow("integer not a number") << "ten" << "Integer" << "9" << "9";
    QTest::newRow("integer empty") << "" << "Integer" << "80" << "80";
    // A Boolean reads True for any nonzero integer text (1, -5). It reads False for everything
    // else: 0, the word True, yes and a missing value, whatever the default.
    QTest::newRow("boolean 1") << "1" << "Boolean" << "False" << "True";
    QTest::newRow("boolean -5") << "-5" << "Boolean" << "False" << "True";
    QTest::newRow("boolean 0") << "0" << "Boolean" << "True" << "False";
    QTest::newRow("boolean word True") << "True" << "Boolean" << "True" << "False";
    QTest::newRow("boolean missing ignores default") << kMissing << "Boolean" << "True" << "False";
    QTest::newRow("boolean text") << "yes" << "Boolean" << "True" << "False";
    // Kind names match case-sensitively: lower case, upper case, unknown and empty names all give
    // an empty optional.
    QTest::newRow("kind lower case") << "abc" << "string" << "x" << kMissing;
    QTest::newRow("kind upper case") << "1" << "BOOLEAN" << "x" << kMissing;
    QTest::newRow("kind unknown") << "1" << "Float" << "x" << kMissing;
    QTest::newRow("kind empty") << "1" << "" << "x" << kMissing;
}

// Stores the row's text under Editor, Value, then reads it through the text-kind overload, which
// returns an optional. Where the kind name parses, it also reads through the SettingKind overload,
// which must agree.
void TestSettingsStore::readKinds()
{
    QFETCH(QString, storedText);
    QFETCH(QString, kind);
    QFETCH(QString, def);
    QFETCH(QString, expected);
    TestEnvironment env;
    // With kMissing nothing is written, so the read meets a missing value.
    if (storedText != kMissing)
        Registry::instance().writeValue(HKCU, ConfigurationKey + "\\Editor", "Value", storedText);

    const std::optional<QString> read = ReadSetting(ConfigurationKey, "Editor", kind, def, "Value");
    QCOMPARE(read.value_or(kMissing), expected);
    // settingKindFromText has to reject every kind name the text overload rejects. Otherwise the
    // typed read of such a row would be compared with kMissing and fail.
    if (const auto k = settingKindFromText(kind))
        QCOMPARE(ReadSetting(ConfigurationKey, "Editor", *k, def, "Value"), expected);
}

void TestSettingsStore::writeKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected"); // stored text; kMissing: nothing written

    QTest::newRow("string True") << "String" << "True" << "True";
    // String values are stored verbatim, backslashes, quotes and newline included.
    QTest::newRow("string text") << "String" << "C:\\Dir \"x\"\nline" << "C:\\Dir \"x\"\nline";
    QTest::newRow("string empty") << "String" << "" << "";
    // A Boolean write stores 1 only for the exact word True; true, False and 1 all store 0.
    QTest::newRow("boolean True") << "Boolean" << "True" << "1";
    QTest::newRow("boolean true") << "Boolean" << "true" << "0";
    QTest::newRow("boolean False") << "Boolean" << "False" << "0";
    QTest::newRow("boolean 1") << "Boolean" << "1" << "0";
    QTest::newRow("integer") << "Integer" << "42" << "42";
    // An integer write stores the normalized number: blanks, the plus sign and leading zeros go,
    // so " +007 " is stored as 7.
    QTest::newRow("integer blanks and sign") << "Integer" << " +007 " << "7";
    QTest::newRow("integer hex") << "Integer" << "$FF" << "255";
    // Unrecognised kind names write nothing, and writeKinds checks that not even the configuration
    // key was created.
    QTest::newRow("kind lower case") << "string" << "x" << kMissing;
    QTest::newRow("kind unknown") << "Text" << "x" << kMissing;
}

// Writes through the text-kind overload, checks the stored text directly in the hive, then reads
// it back through the typed overload for a round trip.
void TestSettingsStore::writeKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    TestEnvironment env;
    WriteSetting(ConfigurationKey, "Editor", kind, value, "Value");
    QCOMPARE(stored(ConfigurationKey + "\\Editor", "Value"), expected);
    // Nothing written: the configuration key itself must not exist either.
    if (expected == kMissing) {
        QVERIFY(!Registry::instance().keyExists(HKCU, ConfigurationKey));
        return;
    }
    // What was written reads back through the same kind.
    const QString back = ReadSetting(ConfigurationKey, "Editor", *settingKindFromText(kind), "def", "Value");
    // A stored Boolean reads back as the word True or False, not the 1 or 0 that was stored.
    if (kind == "Boolean")
        QCOMPARE(back, expected == "1" ? QString("True") : QString("False"));
    else
        QCOMPARE(back, expected);
}

// A non-numeric value for an integer throws ConvertError quoting the text. The check after the
// catch shows the conversion fails before the Editor key is created.
void TestSettingsStore::integerWriteRejectsNonNumber()
{
    TestEnvironment env;
    try {
        WriteSetting(ConfigurationKey, "Editor", SettingKind::Integer, "abc", "Tab Size");
        QFAIL("no error");
    } catch (const platform::ConvertError& e) {
        QCOMPARE(e.message(), QStringLiteral("'abc' is not a valid integer value"));
    }
    QVERIFY(!Registry::instance().keyExists(HKCU, ConfigurationKey + "\\Editor"));
}

// A first read creates the configuration key but not the section key it looks in. Later reads of
// missing values must leave the hive file untouched, and storing an unchanged value must not
// rewrite it.
void TestSettingsStore::readCreatesKeyButNotSection()
{
    TestEnvironment env;
    Registry& r = Registry::instance();
    // Nothing is stored, so the default "d" comes back.
    QCOMPARE(ReadSetting(ConfigurationKey, "Editor", SettingKind::String, "d", "WordWrap"), QString("d"));
    QVERIFY(r.keyExists(HKCU, ConfigurationKey));
    QVERIFY(!r.keyExists(HKCU, ConfigurationKey + "\\Editor"));

    // Later reads leave the file alone.
    const QString hive = r.hivePath(HKCU);
    // waitPastModificationTime makes sure a later write would get a distinct modification time, so
    // sameVersion can tell an untouched file from a rewritten one.
    const struct stat before = statOf(hive);
    QVERIFY(waitPastModificationTime(hive));
    for (int i = 0; i < 3; ++i) {
        // These reads miss in an existing and in a nested section; neither may create a key, as
        // the check on Saving shows.
        ReadSetting(ConfigurationKey, "Editor", SettingKind::Boolean, "", "AutoSave");
        ReadSetting(ConfigurationKey, "Saving\\AutoSave", SettingKind::Integer, "10", "AutoSave Timer");
    }
    QVERIFY(sameVersion(before, statOf(hive)));
    QVERIFY(!r.keyExists(HKCU, ConfigurationKey + "\\Saving"));

    // Writing the same value twice writes the file once.
    WriteSetting(ConfigurationKey, "Editor", SettingKind::String, "True", "WordWrap");
    // The first real write creates the section key and changes the file.
    QVERIFY(r.keyExists(HKCU, ConfigurationKey + "\\Editor"));
    const struct stat written = statOf(hive);
    QVERIFY(!sameVersion(before, written));
    QVERIFY(waitPastModificationTime(hive));
    // The same value again: sameVersion shows the hive file was not rewritten.
    WriteSetting(ConfigurationKey, "Editor", SettingKind::String, "True", "WordWrap");
    QVERIFY(sameVersion(written, statOf(hive)));
}

// One stored value must be reachable through several spellings of its address.
void TestSettingsStore::oneValueManyAddresses()
{
    TestEnvironment env;
    WriteSetting(SettingsKey, "Configuration", SettingKind::String, "False", "LineNos");
    // The test expects SettingsKey with section Configuration and ConfigurationKey with an empty
    // section to address the same key.
    QCOMPARE(ReadSetting(ConfigurationKey, "", SettingKind::String, "True", "LineNos"), QString("False"));

    WriteSetting(ConfigurationKey, "ToolBars\\Visible", SettingKind::String, "True", "JavaScript");
    // Key and value names match case-insensitively: ToolBars and Toolbars, JavaScript and
    // Javascript.
    QCOMPARE(ReadSetting(ConfigurationKey, "Toolbars\\Visible", SettingKind::String, "", "Javascript"),
             QString("True"));

    // The spelling selection goes through the key with a closing backslash.
    WriteSetting(ConfigurationKey + "\\", "Spell", SettingKind::String, "True", "English (US)");
    QCOMPARE(ReadSetting(ConfigurationKey, "Spell", SettingKind::String, "", "English (US)"), QString("True"));
    // Subkey names keep the spelling of their first write. The expected order puts ToolBars before
    // Spell, which is creation order and not alphabetical, and the case-different read added no
    // duplicate.
    QCOMPARE(Registry::instance().subkeyNames(HKCU, ConfigurationKey), QStringList({"ToolBars", "Spell"}));
}

void TestSettingsStore::lists()
{
    TestEnvironment env;
    Registry& r = Registry::instance();
    const QString recent = ConfigurationKey + "\\RecentFiles";
    // Values 1 and 3 with no 2: a read from index 1 stops at the first gap, so only /a.html comes
    // back.
    r.writeValue(HKCU, recent, "1", "/a.html");
    r.writeValue(HKCU, recent, "3", "/c.html");
    QCOMPARE(ReadSettingList(ConfigurationKey, "RecentFiles", 1), QStringList({"/a.html"}));
    // Starting at 0 finds no value 0, so the list is empty at once.
    QCOMPARE(ReadSettingList(ConfigurationKey, "RecentFiles", 0), QStringList());
    // Reading a list from a missing section gives an empty list and creates no key.
    QCOMPARE(ReadSettingList(ConfigurationKey, "WebFiles", 1), QStringList());
    QVERIFY(!r.keyExists(HKCU, ConfigurationKey + "\\WebFiles"));

    // Rewriting replaces the whole list, also a longer old one.
    WriteSettingList(ConfigurationKey, "FileTypes", 0, {"*.html", "*.htm", "*.txt", "*.css"});
    // The lower-case section name reaches the same key. The shorter rewrite drops the old names 2
    // and 3, and an empty string element is kept as a value.
    WriteSettingList(ConfigurationKey, "filetypes", 0, {"*.shtml", ""});
    QCOMPARE(ReadSettingList(ConfigurationKey, "FileTypes", 0), QStringList({"*.shtml", ""}));
    QCOMPARE(r.valueNames(HKCU, ConfigurationKey + "\\FileTypes"), QStringList({"0", "1"}));
    // An empty list leaves the section key in place with no values in it.
    WriteSettingList(ConfigurationKey, "FileTypes", 0, {});
    QVERIFY(r.keyExists(HKCU, ConfigurationKey + "\\FileTypes"));
    QCOMPARE(ReadSettingList(ConfigurationKey, "FileTypes", 0), QStringList());
}

// DeleteSettingsKey removes a key with all its subkeys and values and matches the name
// case-insensitively. It leaves sibling sections alone and accepts a key that no longer exists.
void TestSettingsStore::deleteRemovesSubkeys()
{
    TestEnvironment env;
    Registry& r = Registry::instance();
    WriteSetting(ConfigurationKey, "Toolbars\\EditorToolbar", SettingKind::String, "3", "Rev");
    WriteSetting(ConfigurationKey, "Toolbars\\Visible", SettingKind::String, "True", "Editor");
    WriteSetting(ConfigurationKey, "Toolbars", SettingKind::String, "x", "Own");
    WriteSetting(ConfigurationKey, "Editor", SettingKind::String, "True", "WordWrap");

    DeleteSettingsKey(ConfigurationKey + "\\toolbars");
    QVERIFY(!r.keyExists(HKCU, ConfigurationKey + "\\Toolbars"));
    QVERIFY(!r.keyExists(HKCU, ConfigurationKey + "\\Toolbars\\Visible"));
    QCOMPARE(ReadSetting(ConfigurationKey, "Toolbars\\Visible", SettingKind::String, "gone", "Editor"),
             QString("gone"));
    QCOMPARE(ReadSetting(ConfigurationKey, "Editor", SettingKind::String, "", "WordWrap"), QString("True"));
    DeleteSettingsKey(ConfigurationKey + "\\Toolbars"); // already gone: fine
}

// A directory made where the current-user hive file belongs makes the hive unusable. Reads and
// writes alike must then throw RegistryError instead of falling back to the default.
void TestSettingsStore::registryErrorsPropagate()
{
    TestEnvironment env;
    QVERIFY(QDir().mkpath(Registry::instance().hivePath(HKCU)));
    try {
        ReadSetting(ConfigurationKey, "Editor", SettingKind::String, "", "WordWrap");
        QFAIL("no error");
    } catch (const platform::RegistryError& e) {
        // The message names the configuration key, so the read tries to create that key before
        // looking up the value.
        QCOMPARE(e.message(), "Cannot create key: " + ConfigurationKey);
    }
    QVERIFY_THROWS_EXCEPTION(platform::RegistryError,
                             WriteSetting(ConfigurationKey, "Editor", SettingKind::String, "x", "WordWrap"));
}

void TestSettingsStore::registerEditVerb()
{
    TestEnvironment env;
    Registry& r = Registry::instance();
    RegisterEditVerb();

    const QString program = platform::paths::programPath();
    // The test's program path has no blanks, so the command stays unquoted; the spaced case is
    // checked through editVerbDesktopEntry at the end.
    QVERIFY(!program.contains(' '));
    // %1 is the file placeholder of the registry command; the desktop file uses %F instead.
    const QString command = program + " %1";
    QCOMPARE(r.readValue(HKCR, "\\htmlfile\\Shell\\TavrelEdit", ""),
             std::optional<QString>("Edit with &Tavrel Edit Professional"));
    QCOMPARE(r.readValue(HKCR, "\\htmlfile\\Shell\\TavrelEdit\\command", ""), std::optional<QString>(command));
    QVERIFY(r.keyExists(HKCR, "\\.htm\\OpenWithList\\Tavrel Edit Professional"));
    // The open-with key exists but holds no values of its own; its command sits three levels below
    // it.
    QCOMPARE(r.valueNames(HKCR, "\\.htm\\OpenWithList\\Tavrel Edit Professional"), QStringList());
    QCOMPARE(r.readValue(HKCR, "\\.htm\\OpenWithList\\Tavrel Edit Professional\\shell\\edit\\command", ""),
             std::optional<QString>(command));
    // Registration writes nothing into the current-user hive.
    QVERIFY(!r.keyExists(HKCU, "htmlfile"));

    const QString desktop = env.path("data/applications/tavrel-edit.desktop");
    QCOMPARE(editVerbDesktopFile(), desktop);
    // The Icon path starts from the parent of the program's directory and appends the share/icons
    // path.
    const QByteArray expected = "[Desktop Entry]\n"
                                "Type=Application\n"
                                "Name=Tavrel Edit Professional\n"
                                "Exec=" + program.toUtf8() + " %F\n"
                                "Terminal=false\n"
                                "Icon=" + QFileInfo(QFileInfo(program).absolutePath()).absolutePath().toUtf8() +
                                "/share/icons/hicolor/scalable/apps/tavrel-edit.svg\n"
                                "MimeType=text/html;\n"
                                "Actions=edit;\n"
                                "\n"
                                "[Desktop Action edit]\n"
                                "Name=Edit with Tavrel Edit Professional\n"
                                "Exec=" + program.toUtf8() + " %F\n";
    QCOMPARE(readFile(desktop), expected);

    // Registering again changes no file.
    const struct stat hiveBefore = statOf(r.hivePath(HKCR));
    const struct stat desktopBefore = statOf(desktop);
    // Both files get a wait, so a rewrite of either would show a new time.
    QVERIFY(waitPastModificationTime(r.hivePath(HKCR)));
    QVERIFY(waitPastModificationTime(desktop));
    RegisterEditVerb();
    QVERIFY(sameVersion(hiveBefore, statOf(r.hivePath(HKCR))));
    QVERIFY(sameVersion(desktopBefore, statOf(desktop)));

    // A changed file is put right.
    env.writeFile("data/applications/tavrel-edit.desktop", "[Desktop Entry]\nExec=/old/place %F\n");
    // Registering after the desktop file was altered writes it back in full.
    RegisterEditVerb();
    QCOMPARE(readFile(desktop), expected);

    // With blanks in the program's path the command quotes it.
    const QString spaced = "/opt/My Apps/tavrel";
    // editVerbDesktopEntry builds the text without writing a file; a path with a blank is quoted
    // in Exec.
    QVERIFY(editVerbDesktopEntry(spaced).contains("\nExec=\"/opt/My Apps/tavrel\" %F\n"));
}

// With the classes-root hive blocked by a directory, the first key creation throws. The desktop
// file must not exist afterwards, so the registry steps come before the file is written.
void TestSettingsStore::registerEditVerbStopsAtFailure()
{
    TestEnvironment env;
    Registry& r = Registry::instance();
    QVERIFY(QDir().mkpath(r.hivePath(HKCR)));
    try {
        RegisterEditVerb();
        QFAIL("no error");
    } catch (const platform::RegistryError& e) {
        QCOMPARE(e.message(), QStringLiteral("Cannot create key: \\htmlfile\\Shell\\TavrelEdit"));
    }
    QVERIFY(!QFile::exists(editVerbDesktopFile()));
}

// The expected text is as it appears in the file, here as C literals. A blank or a special
// character makes the whole argument double-quoted, and % becomes %% whether quoted or not.
void TestSettingsStore::desktopExecQuoting_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected"); // as written in the .desktop file

    QTest::newRow("plain") << "/usr/bin/tavrel" << "/usr/bin/tavrel";
    QTest::newRow("blank") << "/opt/My Apps/tavrel" << "\"/opt/My Apps/tavrel\"";
    QTest::newRow("percent") << "/opt/100%/tavrel" << "/opt/100%%/tavrel";
    // Inside the quotes, $ and " each get two backslashes in the file: one for the Exec quoting
    // rule, doubled by the file's own string escaping.
    QTest::newRow("dollar and quote") << "/opt/a$b\"c/t" << "\"/opt/a\\\\$b\\\\\"c/t\"";
    // By the same two steps one backslash becomes four.
    QTest::newRow("backslash") << "/opt/a\\b" << "\"/opt/a\\\\\\\\b\"";
    // Each backtick is escaped; the semicolon is left as it is inside the quotes.
    QTest::newRow("backtick and semicolon") << "/x/`a`;b" << "\"/x/\\\\`a\\\\`;b\"";
    // An apostrophe forces quoting but needs no escape inside double quotes.
    QTest::newRow("apostrophe") << "/x/it's" << "\"/x/it's\"";
}

void TestSettingsStore::desktopExecQuoting()
{
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    QCOMPARE(desktopExecArgument(argument), expected);
}

// Machine-wide values come from the local-machine hive only.
void TestSettingsStore::machineValues()
{
    TestEnvironment env;
    Registry& r = Registry::instance();
    const QString windows = "\\Software\\Microsoft\\Windows\\CurrentVersion";

    // With nothing stored, the system root and the path both read as empty strings.
    QCOMPARE(ReadSystemRoot(), QString());
    QCOMPARE(ReadNetscapePath(), QString());
    // No owner on the machine: the user's account names one.
    QVERIFY(!ReadRegisteredOwner().isEmpty());
    QCOMPARE(accountOwnerName("Ada Lovelace,Room 12,555-0100,,", "ada"), QString("Ada Lovelace"));
    QCOMPARE(accountOwnerName("  Grace Hopper ", "grace"), QString("Grace Hopper"));
    QCOMPARE(accountOwnerName(",,,", "alan"), QString("alan"));
    QCOMPARE(accountOwnerName("", "root"), QString("root"));

    r.writeValue(HKLM, windows, "RegisteredOwner", "Ada Lovelace");
    r.writeValue(HKLM, windows, "SystemRoot", "/srv/windows");
    r.writeValue(HKLM, windows + "\\App Paths\\Netscape.exe", "Path", "/opt/netscape");
    // A current-user value of the same name is ignored; the owner must come from the machine hive.
    r.writeValue(HKCU, windows, "RegisteredOwner", "not this hive");
    QCOMPARE(ReadRegisteredOwner(), QString("Ada Lovelace"));
    QCOMPARE(ReadSystemRoot(), QString("/srv/windows"));
    QCOMPARE(ReadNetscapePath(), QString("/opt/netscape"));

    // An unreadable machine hive reads as empty.
    const QString hive = r.hivePath(HKLM);
    // A directory in place of the machine hive file makes it unreadable, and here the read yields
    // empty instead of throwing.
    QVERIFY(QFile::remove(hive));
    QVERIFY(QDir().mkpath(hive));
    QCOMPARE(ReadSystemRoot(), QString());
}

void TestSettingsStore::colourAsText_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("text");

    // Each of the sixteen basic colours maps to its cl name, and only an exact match does.
    QTest::newRow("black") << QColor(0, 0, 0) << "clBlack";
    QTest::newRow("maroon") << QColor(128, 0, 0) << "clMaroon";
    QTest::newRow("green") << QColor(0, 128, 0) << "clGreen";
    QTest::newRow("olive") << QColor(128, 128, 0) << "clOlive";
    QTest::newRow("navy") << QColor(0, 0, 128) << "clNavy";
    QTest::newRow("purple") << QColor(128, 0, 128) << "clPurple";
    QTest::newRow("teal") << QColor(0, 128, 128) << "clTeal";
    QTest::newRow("gray") << QColor(128, 128, 128) << "clGray";
    QTest::newRow("silver") << QColor(192, 192, 192) << "clSilver";
    QTest::newRow("red") << QColor(255, 0, 0) << "clRed";
    QTest::newRow("lime") << QColor(0, 255, 0) << "clLime";
    QTest::newRow("yellow") << QColor(255, 255, 0) << "clYellow";
    QTest::newRow("blue") << QColor(0, 0, 255) << "clBlue";
    QTest::newRow("fuchsia") << QColor(255, 0, 255) << "clFuchsia";
    QTest::newRow("aqua") << QColor(0, 255, 255) << "clAqua";
    QTest::newRow("white") << QColor(255, 255, 255) << "clWhite";
    // Any other colour becomes $ and eight hex digits: a zero byte, then blue, green and red, so
    // (0x12, 0x34, 0x56) is $00563412.
    QTest::newRow("other") << QColor(0x12, 0x34, 0x56) << "$00563412";
    // One step off red already gives a number.
    QTest::newRow("near red") << QColor(254, 0, 0) << "$000000FE";
    // This colour is written as a number even though clMoneyGreen reads as it, so writing and
    // reading do not mirror each other.
    QTest::newRow("money green not named") << QColor(0xC0, 0xDC, 0xC0) << "$00C0DCC0";
    // Alpha plays no part: a translucent red is still clRed.
    QTest::newRow("translucent") << QColor(255, 0, 0, 10) << "clRed";
}

// Checks the text, then parses it back. rgb() reports alpha as opaque, so the translucent row
// still equals the parsed red.
void TestSettingsStore::colourAsText()
{
    QFETCH(QColor, colour);
    QFETCH(QString, text);
    QCOMPARE(::colourToText(colour), text);
    const auto back = colourFromText(text);
    QVERIFY(back);
    QCOMPARE(back->rgb(), colour.rgb());
}

// Parsing accepts cl names in any case, system colour names included, $-hex in either case and
// plain decimal. It also takes system colour numbers with the top bit set, in hex or as signed
// decimal.
void TestSettingsStore::colourReadFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour"); // invalid: not a colour

    QTest::newRow("window") << "clWindow" << QColor(255, 255, 255);
    QTest::newRow("window text") << "clWindowText" << QColor(0, 0, 0);
    QTest::newRow("button face") << "clBtnFace" << QColor(192, 192, 192);
    QTest::newRow("highlight") << "clHighlight" << QColor(0, 0, 128);
    QTest::newRow("info background") << "clInfoBk" << QColor(255, 255, 225);
    QTest::newRow("any case") << "CLRED" << QColor(255, 0, 0);
    QTest::newRow("money green") << "clMoneyGreen" << QColor(0xC0, 0xDC, 0xC0);
    QTest::newRow("hex") << "$00563412" << QColor(0x12, 0x34, 0x56);
    QTest::newRow("hex lower") << "$00ff0000" << QColor(0, 0, 255);
    QTest::newRow("decimal") << QString::number(0x563412) << QColor(0x12, 0x34, 0x56);
    // A number with the top bit set is read as a system colour; this one comes out white.
    QTest::newRow("system colour number") << "$80000005" << QColor(255, 255, 255);
    // The same kind of number written as decimal; the qint32 cast makes it negative, as signed
    // text would store it.
    QTest::newRow("system colour decimal") << QString::number(qint32(0x80000008u)) << QColor(0, 0, 0);
    // clNone and its number read as no colour, as do unknown words and empty text.
    QTest::newRow("none") << "clNone" << QColor();
    QTest::newRow("none number") << "$1FFFFFFF" << QColor();
    QTest::newRow("word") << "red" << QColor();
    QTest::newRow("empty") << "" << QColor();
}

void TestSettingsStore::colourReadFromText()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    const auto read = ::colourFromText(text);
    // An invalid QColor in the row means no value may come back; otherwise the rgb values must
    // match.
    QCOMPARE(read.has_value(), colour.isValid());
    if (read)
        QCOMPARE(read->rgb(), colour.rgb());
}

// Creates the application object and runs every private slot, each table row in turn.
QTEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
