// The automation object's plain parts: call decoding, the objects each client
// holds, the tag-relative edits, the start switches, desktop entries and the
// Plug-ins menu.
#include "automation/AutomationStart.h"
#include "automation/MethodTable.h"
#include "automation/ObjectCounts.h"
#include "automation/PluginsMenu.h"
#include "automation/TextEdits.h"
#include "platform/AutomationBus.h"
#include "platform/BusValue.h"
#include "platform/DesktopEntry.h"
#include "platform/Error.h"
#include "support/TestEnvironment.h"

#include <QDBusVariant>
#include <QMenu>
#include <QtTest>

// Qt Test slots that feed the automation code fixed inputs and compare its results. Each *_data
// slot fills table rows that the slot of the same base name reads back with QFETCH, so a case is
// added by adding a row. The two metatype declarations let std::optional values serve as columns,
// so one column can hold either an expected result or "no result". The slots from desktopCommand
// onward build files inside a TestEnvironment and read its prompts record to check which messages,
// if any, reached the user.
Q_DECLARE_METATYPE(std::optional<TextEdit>)
Q_DECLARE_METATYPE(std::optional<QStringList>)

class TestAutomationLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodedCalls_data();
    void decodedCalls();
    void refusedCalls_data();
    void refusedCalls();
    void everyMethodOnce();
    void objectsPerClient();
    void titleEdits_data();
    void titleEdits();
    void tagInsertion();
    void startModes_data();
    void startModes();
    void execLines_data();
    void execLines();
    void busExecLineQuoting();
    void desktopCommand();
    void pluginsMenu();
    void pluginsMenuEmpty();
    void runPluginStartsWithoutShell();
    void runPluginMissingFile();
};

// Each row gives a bus member and its arguments, then the table identifier the call must resolve
// to, the arguments after conversion to the method's parameter types, and whether it arrived
// through Invoke or InvokeId. Member names match in any case, so "txt_inserttitle" and "INVOKEID"
// still resolve. For generic calls the first argument picks the method and the nested list becomes
// the converted arguments.
void TestAutomationLogic::decodedCalls_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<int>("id");
    QTest::addColumn<QVariantList>("converted");
    QTest::addColumn<bool>("generic");
    QTest::newRow("typed") << QStringLiteral("TXT_InsertTitle") << QVariantList{0, QStringLiteral("T")} << 22
                           << QVariantList{0, QStringLiteral("T")} << false;
    QTest::newRow("typed, other case") << QStringLiteral("txt_inserttitle") << QVariantList{1, QStringLiteral("T")} << 22
                                       << QVariantList{1, QStringLiteral("T")} << false;
    QTest::newRow("by name") << QStringLiteral("Invoke")
                             << QVariantList{QStringLiteral("CFG_SETAUTOINDENT"), QVariant(QVariantList{4})} << 38
                             << QVariantList{4} << true;
    QTest::newRow("by identifier") << QStringLiteral("INVOKEID") << QVariantList{29, QVariant(QVariantList{5, 12})} << 29
                                   << QVariantList{5, 12} << true;
    // Conversions follow the parameter type, not the argument: 42 becomes the text "42", true
    // becomes "True", and " 3 " is trimmed to the number 3.
    QTest::newRow("number as text") << QStringLiteral("TXT_InsertText") << QVariantList{42} << 21
                                    << QVariantList{QStringLiteral("42")} << false;
    QTest::newRow("switch as text") << QStringLiteral("DOC_OpenFile") << QVariantList{QStringLiteral("a"), true} << 17
                                    << QVariantList{QStringLiteral("a"), QStringLiteral("True")} << false;
    QTest::newRow("text as number") << QStringLiteral("DOC_DocSetFocus") << QVariantList{QStringLiteral(" 3 ")} << 12
                                    << QVariantList{3} << false;
    // 2147483647 is the largest signed 32-bit value, so a qlonglong holding it is still accepted
    // and narrowed to int. The quint16 widens to int.
    QTest::newRow("wide numbers in range") << QStringLiteral("TXT_SetSelection")
                                           << QVariantList{qlonglong(2147483647), quint16(7)} << 30
                                           << QVariantList{2147483647, 7} << false;
    // 2.5 gives 2, so halves are not always rounded up.
    QTest::newRow("fraction rounds") << QStringLiteral("CFG_SetAutoIndent") << QVariantList{2.5} << 38
                                     << QVariantList{2} << false;
    // The generic argument list holds a QDBusVariant around 1, and the decoded call must end with
    // a plain int 1.
    QTest::newRow("variant in variant") << QStringLiteral("Invoke")
                                        << QVariantList{QStringLiteral("TXT_GetAllText"),
                                                        QVariant(QVariantList{QVariant::fromValue(QDBusVariant(1))})}
                                        << 24 << QVariantList{1} << true;
}

void TestAutomationLogic::decodedCalls()
{
    QFETCH(QString, member);
    QFETCH(QVariantList, arguments);
    QFETCH(int, id);
    QFETCH(QVariantList, converted);
    QFETCH(bool, generic);
    // Each argument goes through platform::plainValue before decoding, so bus wrappers such as the
    // QDBusVariant row are in the form decodeCall expects.
    QVariantList plain;
    for (const QVariant& argument : arguments)
        plain << platform::plainValue(argument);
    const AutomationCall call = decodeCall(member, plain);
    QCOMPARE(call.kind, AutomationCall::Kind::Method);
    QCOMPARE(call.method->id, id);
    QCOMPARE(call.arguments, converted);
    // QVariant equality treats numbers of different types as equal, so the type ids are also
    // compared. This is what proves that 2147483647 ends up as int rather than qlonglong and that
    // "42" is a QString.
    for (int i = 0; i < converted.size(); ++i)
        QCOMPARE(call.arguments[i].typeId(), converted[i].typeId());
    QCOMPARE(call.generic, generic);
}

// Each row names the platform::Error class that decoding must throw. Unknown names, and identifier
// 3, which no table entry uses, give UnknownName. Wrong argument counts give BadParamCount,
// including Invoke with only a method name. Invoke with a second argument that is not a list gives
// TypeMismatch.
void TestAutomationLogic::refusedCalls_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown member") << QStringLiteral("TXT_Delete") << QVariantList{} << QStringLiteral("UnknownName");
    QTest::newRow("unknown by name") << QStringLiteral("Invoke") << QVariantList{QStringLiteral("x"), QVariant(QVariantList{})}
                                     << QStringLiteral("UnknownName");
    QTest::newRow("unused identifier") << QStringLiteral("InvokeId") << QVariantList{3, QVariant(QVariantList{})}
                                       << QStringLiteral("UnknownName");
    QTest::newRow("too many") << QStringLiteral("SE_GetVersion") << QVariantList{1} << QStringLiteral("BadParamCount");
    QTest::newRow("too few") << QStringLiteral("TXT_InsertTitle") << QVariantList{1} << QStringLiteral("BadParamCount");
    QTest::newRow("generic without list") << QStringLiteral("Invoke") << QVariantList{QStringLiteral("SE_GetVersion"), 1}
                                          << QStringLiteral("TypeMismatch");
    QTest::newRow("generic, one argument") << QStringLiteral("Invoke") << QVariantList{QStringLiteral("SE_GetVersion")}
                                           << QStringLiteral("BadParamCount");
    // Text that cannot be read as a number is a TypeMismatch, while a readable number outside the
    // 32-bit signed range is an Overflow. Examples are 1 << 40, "-2147483649" (one below the
    // minimum) and the unsigned 1 << 63.
    QTest::newRow("word for a number") << QStringLiteral("DOC_DocSetFocus") << QVariantList{QStringLiteral("two")}
                                       << QStringLiteral("TypeMismatch");
    QTest::newRow("beyond 32 bits") << QStringLiteral("DOC_DocSetFocus") << QVariantList{qlonglong(1) << 40}
                                    << QStringLiteral("Overflow");
    QTest::newRow("text beyond 32 bits") << QStringLiteral("DOC_DocSetFocus") << QVariantList{QStringLiteral("-2147483649")}
                                         << QStringLiteral("Overflow");
    QTest::newRow("unsigned beyond") << QStringLiteral("DOC_DocSetFocus") << QVariantList{quint64(1) << 63}
                                     << QStringLiteral("Overflow");
    // NaN has no integer value and is refused as a type error rather than an overflow. Lists and
    // byte arrays are not accepted where text is expected.
    QTest::newRow("not a number") << QStringLiteral("DOC_DocSetFocus") << QVariantList{qQNaN()} << QStringLiteral("TypeMismatch");
    QTest::newRow("list for text") << QStringLiteral("TXT_InsertText") << QVariantList{QVariant(QStringList{QStringLiteral("a")})}
                                   << QStringLiteral("TypeMismatch");
    QTest::newRow("bytes for text") << QStringLiteral("TXT_InsertText") << QVariantList{QByteArray("a")}
                                    << QStringLiteral("TypeMismatch");
}

// The arguments go to decodeCall unchanged, without plainValue. Reaching QFAIL means a bad call
// decoded. Each refusal must also carry a non-empty message, not just the right class.
void TestAutomationLogic::refusedCalls()
{
    QFETCH(QString, member);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, error);
    try {
        decodeCall(member, arguments);
        QFAIL("decoded");
    } catch (const platform::Error& e) {
        QCOMPARE(e.className(), error);
        QVERIFY(!e.message().isEmpty());
    }
}

void TestAutomationLogic::everyMethodOnce()
{
    // The published table: 35 methods, each found by its name in capitals and by its identifier.
    const QList<AutomationMethod>& table = automationMethods();
    QCOMPARE(table.size(), 35);
    QCOMPARE(table.first().name, QStringLiteral("SE_GetVersion"));
    QCOMPARE(table.last().id, 38);
    for (const AutomationMethod& method : table) {
        // findMethod returns addresses inside the table itself. If two entries shared a name or an
        // identifier, both lookups would return the first of them, and the comparison for the
        // second entry would fail.
        QCOMPARE(findMethod(method.name.toUpper()), &method);
        QCOMPARE(findMethod(method.id), &method);
        QCOMPARE(method.parameterNames.size(), method.parameters.size());
    }
    // The table has 35 entries but identifiers go up to 38, so some numbers, 3 among them, are
    // gaps and give nullptr.
    QCOMPARE(findMethod(3), nullptr);
    // GetIdsOfNames, matched case-insensitively, yields a name lookup of kind IdOfName rather than
    // a method call. The lower-case method name still resolves to identifier 36.
    const AutomationCall call = decodeCall(QStringLiteral("getidsofnames"), {QStringLiteral("br_browserlist")});
    QCOMPARE(call.kind, AutomationCall::Kind::IdOfName);
    QCOMPARE(call.method->id, 36);
}

// Objects are counted per client name. Numbers are unique across all clients, not just within one.
void TestAutomationLogic::objectsPerClient()
{
    ObjectCounts objects;
    const quint32 a1 = objects.create(QStringLiteral(":1.5"));
    const quint32 a2 = objects.create(QStringLiteral(":1.5"));
    const quint32 b1 = objects.create(QStringLiteral(":1.7"));
    QCOMPARE(objects.total(), 3);
    QVERIFY(a1 != a2 && a2 != b1 && a1 != b1);
    // Only the owner releases, and only once.
    QVERIFY(!objects.release(QStringLiteral(":1.7"), a1));
    QVERIFY(!objects.owns(QStringLiteral(":1.7"), a1));
    QVERIFY(objects.release(QStringLiteral(":1.5"), a1));
    QVERIFY(!objects.release(QStringLiteral(":1.5"), a1));
    QCOMPARE(objects.total(), 2);
    // A client leaving drops what it held; numbers are not given out again.
    QCOMPARE(objects.clientGone(QStringLiteral(":1.5")), 1);
    QCOMPARE(objects.clientGone(QStringLiteral(":1.5")), 0);
    QCOMPARE(objects.total(), 1);
    const quint32 next = objects.create(QStringLiteral(":1.5"));
    QVERIFY(next != a1 && next != a2 && next != b1);
    QVERIFY(objects.release(QStringLiteral(":1.7"), b1));
    QVERIFY(objects.release(QStringLiteral(":1.5"), next));
    QCOMPARE(objects.total(), 0);
}

// TextEdit appears as {offset, length, replacement}. In the first row, "<HTML><HEAD><TITLE>" is
// 6+6+7 = 19 characters and "Old" is 3, hence {19, 3}. Tags match in any case. A closing tag
// counts only after an opening one, and with no closing tag there is no edit.
void TestAutomationLogic::titleEdits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<TextEdit>>("edit");
    const QString t = QStringLiteral("New");
    QTest::newRow("replaces the old title only") << QStringLiteral("<HTML><HEAD><TITLE>Old</TITLE>")
                                                 << std::optional<TextEdit>(TextEdit{19, 3, t});
    QTest::newRow("empty title, small letters") << QStringLiteral("<title></title>")
                                                << std::optional<TextEdit>(TextEdit{7, 0, t});
    QTest::newRow("end before the start counts not") << QStringLiteral("</TITLE><TITLE>x")
                                                     << std::optional<TextEdit>();
    QTest::newRow("no end") << QStringLiteral("<HEAD><TITLE>Old") << std::optional<TextEdit>();
    // With no title, a new one goes right after "<HEAD>" at 6+6 = 12. Without a head, a whole head
    // goes after "<html>" at 6. Either insertion starts with "\r\n". With neither tag there is no
    // edit.
    QTest::newRow("into the head") << QStringLiteral("<HTML><HEAD></HEAD>")
                                   << std::optional<TextEdit>(TextEdit{12, 0, QStringLiteral("\r\n<TITLE>New</TITLE>")});
    QTest::newRow("a head after html") << QStringLiteral("<html><BODY>")
                                       << std::optional<TextEdit>(TextEdit{6, 0, QStringLiteral("\r\n<HEAD><TITLE>New</TITLE></HEAD>")});
    QTest::newRow("nothing to go by") << QStringLiteral("<BODY>text</BODY>") << std::optional<TextEdit>();
    // ß upper-cases to two letters, so positions found in an upper-cased copy would be off by two.
    // The expected 9 is 2 + 7, counted in the original text.
    QTest::newRow("folded letters before") << QStringLiteral("ßß<TITLE>a</TITLE>")
                                           << std::optional<TextEdit>(TextEdit{9, 1, t});
}

void TestAutomationLogic::titleEdits()
{
    QFETCH(QString, text);
    QFETCH(std::optional<TextEdit>, edit);
    QCOMPARE(titleEdit(text, QStringLiteral("New")), edit);
}

// The text goes in right after the first case-insensitive match of the tag, prefixed with "\r\n".
// In "<body><body>" that is offset 6. A tag with attributes does not match the bare "<BODY>", so
// no edit is made.
void TestAutomationLogic::tagInsertion()
{
    QCOMPARE(insertionAfterTag(QStringLiteral("<BODY>\n</BODY>"), QStringLiteral("<BODY>"), QStringLiteral("abc")),
             std::optional<TextEdit>(TextEdit{6, 0, QStringLiteral("\r\nabc")}));
    QCOMPARE(insertionAfterTag(QStringLiteral("<body><body>"), QStringLiteral("<BODY>"), QStringLiteral("x")),
             std::optional<TextEdit>(TextEdit{6, 0, QStringLiteral("\r\nx")}));
    QCOMPARE(insertionAfterTag(QStringLiteral("<BODY BGCOLOR=red>"), QStringLiteral("<BODY>"), QStringLiteral("x")),
             std::optional<TextEdit>());
}

// A switch needs a leading "/" or "-" and matches in any case. "automation" and "embedding" both
// mean start for a client, and a switch counts anywhere in the list, even after a file. When both
// registration switches appear, Unregister is chosen. The word without a sign is taken as an
// ordinary argument.
void TestAutomationLogic::startModes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<AutomationStartMode>("mode");
    QTest::newRow("nothing") << QStringList{} << AutomationStartMode::Normal;
    QTest::newRow("a file") << QStringList{QStringLiteral("page.html")} << AutomationStartMode::Normal;
    QTest::newRow("automation") << QStringList{QStringLiteral("/automation")} << AutomationStartMode::ForClient;
    QTest::newRow("embedding, dash, capitals") << QStringList{QStringLiteral("-EMBEDDING")} << AutomationStartMode::ForClient;
    QTest::newRow("regserver after a file") << QStringList{QStringLiteral("a.html"), QStringLiteral("/RegServer")}
                                            << AutomationStartMode::Register;
    QTest::newRow("unregserver wins") << QStringList{QStringLiteral("/regserver"), QStringLiteral("-unregserver")}
                                      << AutomationStartMode::Unregister;
    QTest::newRow("no switch sign") << QStringList{QStringLiteral("automation")} << AutomationStartMode::Normal;
}

void TestAutomationLogic::startModes()
{
    QFETCH(QStringList, arguments);
    QFETCH(AutomationStartMode, mode);
    QCOMPARE(automationStartMode(arguments), mode);
}

// Splitting follows desktop-entry Exec rules. %U and %f are dropped because no files are passed,
// %% becomes %, and %c becomes the name argument, "Name". Double quotes keep blanks and allow \"
// and \$ escapes. ";rm" is only a word. An empty quoted word stays as an empty string.
void TestAutomationLogic::execLines_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<std::optional<QStringList>>("words");
    QTest::newRow("plain") << QStringLiteral("nettleby") << std::optional<QStringList>(QStringList{QStringLiteral("nettleby")});
    QTest::newRow("file codes dropped") << QStringLiteral("prog %U --x %f")
                                        << std::optional<QStringList>(QStringList{QStringLiteral("prog"), QStringLiteral("--x")});
    QTest::newRow("quoted blanks and escapes")
        << QStringLiteral("\"/opt/my prog\" \"a \\\"b\\\" \\$c\" ;rm")
        << std::optional<QStringList>(QStringList{QStringLiteral("/opt/my prog"), QStringLiteral("a \"b\" $c"), QStringLiteral(";rm")});
    QTest::newRow("percent and name") << QStringLiteral("prog 100%% %c")
                                      << std::optional<QStringList>(QStringList{QStringLiteral("prog"), QStringLiteral("100%"), QStringLiteral("Name")});
    QTest::newRow("empty quoted word kept") << QStringLiteral("prog \"\"")
                                            << std::optional<QStringList>(QStringList{QStringLiteral("prog"), QString()});
    // An unclosed quote fails with nullopt, while a blank line succeeds with an empty list, so
    // callers can tell the two apart.
    QTest::newRow("unbalanced quote") << QStringLiteral("prog \"open") << std::optional<QStringList>();
    QTest::newRow("blank") << QStringLiteral("  ") << std::optional<QStringList>(QStringList{});
}

void TestAutomationLogic::execLines()
{
    QFETCH(QString, exec);
    QFETCH(std::optional<QStringList>, words);
    QCOMPARE(platform::splitExecLine(exec, QStringLiteral("Name"), QStringLiteral("/f.desktop")), words);
}

// Each word is wrapped in single quotes, and an embedded ' is written as '\'' (close the quote,
// add an escaped quote, reopen). That turns "it's" into 'it'\''s'.
void TestAutomationLogic::busExecLineQuoting()
{
    QCOMPARE(platform::busExecLine({QStringLiteral("/opt/it's here/tavrel"), QStringLiteral("/automation")}),
             QStringLiteral("'/opt/it'\\''s here/tavrel' '/automation'"));
}

// "\s" in the Exec value is read as a space before splitting, so "prog\s1" yields the program
// "prog" and the argument "1". Path becomes the working directory. Only the [Desktop Entry] group
// is read, so the action's Exec is ignored.
void TestAutomationLogic::desktopCommand()
{
    TestEnvironment env;
    const QString app = env.writeFile(QStringLiteral("a.desktop"),
                                      "[Desktop Entry]\nName=A\nType=Application\nExec=prog\\s1 \"x y\"\nPath=/tmp\n"
                                      "[Desktop Action other]\nExec=other\n");
    QCOMPARE(platform::readDesktopCommand(app),
             std::optional<platform::DesktopCommand>(
                 platform::DesktopCommand{QStringLiteral("prog"), {QStringLiteral("1"), QStringLiteral("x y")}, QStringLiteral("/tmp")}));
    const QString link = env.writeFile(QStringLiteral("l.desktop"), "[Desktop Entry]\nType=Link\nURL=http://x/\n");
    // A Link entry and an Application entry without Exec both yield nullopt.
    QCOMPARE(platform::readDesktopCommand(link), std::nullopt);
    const QString noExec = env.writeFile(QStringLiteral("n.desktop"), "[Desktop Entry]\nType=Application\n");
    QCOMPARE(platform::readDesktopCommand(noExec), std::nullopt);
}

// Only names ending in ".desktop", in any case, become items, in the order of the directories
// given. A directory that does not exist is skipped without error.
void TestAutomationLogic::pluginsMenu()
{
    TestEnvironment env;
    env.writeFile(QStringLiteral("shipped/One.desktop"), "[Desktop Entry]\nType=Application\nExec=true\n");
    env.writeFile(QStringLiteral("shipped/notes.txt"), "not a plug-in");
    env.writeFile(QStringLiteral("mine/R&D Tool.DESKTOP"), "[Desktop Entry]\nType=Application\nExec=true\n");
    QMenu menu;
    BuildPluginsMenu(&menu, {env.path(QStringLiteral("shipped")), env.path(QStringLiteral("mine")),
                             env.path(QStringLiteral("missing"))});
    QStringList captions, hints;
    for (QAction* item : menu.actions()) {
        captions << item->text();
        hints << item->statusTip();
    }
    // The caption doubles "&" so QMenu shows it rather than taking it as a shortcut marker. The
    // status tip keeps the plain file name.
    QCOMPARE(captions, (QStringList{QStringLiteral("One.desktop"), QStringLiteral("R&&D Tool.DESKTOP")}));
    QCOMPARE(hints, (QStringList{QStringLiteral("Run One.desktop"), QStringLiteral("Run R&D Tool.DESKTOP")}));
}

void TestAutomationLogic::pluginsMenuEmpty()
{
    TestEnvironment env;
    env.writeFile(QStringLiteral("plugins/readme.txt"), "none here");
    QMenu menu;
    BuildPluginsMenu(&menu, {env.path(QStringLiteral("plugins")), env.path(QStringLiteral("nowhere"))});
    // When no directory yields a plug-in, the menu holds one placeholder item, and triggering it
    // must not prompt the user.
    QCOMPARE(menu.actions().size(), 1);
    QCOMPARE(menu.actions().first()->text(), QStringLiteral("No Plugins Available"));
    menu.actions().first()->trigger();
    QVERIFY(env.prompts.asked.isEmpty());
}

void TestAutomationLogic::runPluginStartsWithoutShell()
{
    TestEnvironment env;
    // Unquoted, a shell would end the command at ";" and make "made" only.
    const QString target = env.path(QStringLiteral("made;by-plug-in"));
    env.writeFile(QStringLiteral("plugins/Maker.desktop"),
                  "[Desktop Entry]\nType=Application\nExec=touch " + target.toUtf8() + "\n");
    QMenu menu;
    BuildPluginsMenu(&menu, {env.path(QStringLiteral("plugins"))});
    // The process starts in the background, so the test polls for the file for up to ten seconds.
    menu.actions().first()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(target), 10000);
    QVERIFY(!QFileInfo::exists(env.path(QStringLiteral("made"))));
    QVERIFY(env.prompts.asked.isEmpty());
}

void TestAutomationLogic::runPluginMissingFile()
{
    TestEnvironment env;
    const QString file = env.writeFile(QStringLiteral("plugins/Gone.desktop"), "[Desktop Entry]\nType=Application\nExec=true\n");
    env.writeFile(QStringLiteral("plugins/Broken.desktop"), "[Desktop Entry]\nType=Application\nExec=no-such-program-here\n");
    QMenu menu;
    BuildPluginsMenu(&menu, {env.path(QStringLiteral("plugins"))});
    // The file is removed after the menu is built, so its item now points at nothing.
    QVERIFY(QFile::remove(file));
    for (QAction* item : menu.actions())
        item->trigger();
    // A missing file gets " file not found." after its path. A program that cannot start gets the
    // path alone. Messages are sorted before the comparison, and the expected list is already in
    // that order because "Broken" sorts before "Gone".
    QStringList expected{QStringLiteral("Error executing: ") + env.path(QStringLiteral("plugins/Broken.desktop")),
                         QStringLiteral("Error executing: ") + file + QStringLiteral(" file not found.")};
    QStringList messages = env.prompts.messages();
    messages.sort();
    QCOMPARE(messages, expected);
    // The first prompt must have Error kind, not only the right text.
    QCOMPARE(env.prompts.asked.first().kind, platform::Prompts::Kind::Error);
}

// QTEST_MAIN provides the application object that QMenu and QAction need, and it runs every
// private slot in declaration order.
QTEST_MAIN(TestAutomationLogic)
#include "tst_automationlogic.moc"
