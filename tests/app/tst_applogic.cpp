// The main window's plain logic: command line, bookmark walk, command state, untitled numbers.
#include "app/BookmarkWalk.h"
#include "app/CommandLine.h"
#include "app/CommandState.h"
#include "app/UntitledNumbers.h"
#include "support/TestEnvironment.h"

#include <QtTest>
#include <QSet>

// Each _data slot fills a table, and the slot of the same name without _data runs once per row.
// The functions under test are plain logic, so no window is started.
class TestAppLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commandLineFiles_data();
    void commandLineFiles();
    void canonicalPaths();
    void minimisedSwitch_data();
    void minimisedSwitch();
    void bookmarkWalk_data();
    void bookmarkWalk();
    void commandState_data();
    void commandState();
    void commandStateSwitchesOnlyTheseCommands();
    void modifiedPanel();
    void untitledCounterAfterLoad_data();
    void untitledCounterAfterLoad();
};

void TestAppLogic::commandLineFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("min first") << QStringList{"/min", "/a.html"} << QStringList{"/a.html"};
    // Switches are dropped from the file list in any case and at any position; minimisedSwitch
    // below shows that only one exact form minimises.
    QTest::newRow("MIN in capitals skipped too") << QStringList{"/MIN", "/a.html"} << QStringList{"/a.html"};
    QTest::newRow("Min anywhere") << QStringList{"/a.html", "/Min"} << QStringList{"/a.html"};
    QTest::newRow("automation switches in any case")
        << QStringList{"/automation", "-Embedding", "/REGSERVER", "-unregserver", "/b.htm"} << QStringList{"/b.htm"};
    // Only a whole argument equal to a switch is dropped; a path that merely ends in the word
    // stays a file.
    QTest::newRow("switch word without prefix is a file") << QStringList{"/x/automation"} << QStringList{"/x/automation"};
    QTest::newRow("order kept") << QStringList{"/z.html", "/a.html"} << QStringList{"/z.html", "/a.html"};
}

void TestAppLogic::commandLineFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QCOMPARE(::commandLineFiles(arguments), files);
}

void TestAppLogic::canonicalPaths()
{
    TestEnvironment env;
    const QString file = env.writeFile("docs/page.html", "<P>");
    QVERIFY(QFile::link(env.path("docs"), env.path("link")));
    // Sets the process's current folder so that the relative "page.html" resolves inside docs.
    QDir::setCurrent(env.path("docs"));
    // Relative, through a symbolic link and with "..": all name the same file.
    const QStringList files = ::commandLineFiles({"page.html", env.path("link/../docs/./page.html"), env.path("link/page.html")});
    // Confirms that writeFile gives the same form of path that commandLineFiles produces, so the
    // next comparison is between like strings.
    QCOMPARE(file, env.path("docs/page.html"));
    QCOMPARE(files, QStringList({file, file, file}));
    // A missing file keeps an absolute, cleaned path so it can be reported.
    QCOMPARE(::commandLineFiles({"gone/../missing.html"}), QStringList{env.path("docs/missing.html")});
}

void TestAppLogic::minimisedSwitch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("minimised");
    QTest::newRow("first") << QStringList{"/min"} << true;
    // Unlike in commandLineFiles, "/MIN" does not minimise: only lower-case "/min" as the very
    // first argument does.
    QTest::newRow("capitals") << QStringList{"/MIN"} << false;
    QTest::newRow("second") << QStringList{"a.html", "/min"} << false;
    QTest::newRow("dash") << QStringList{"-min"} << false;
    QTest::newRow("none") << QStringList{} << false;
}

void TestAppLogic::minimisedSwitch()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, minimised);
    QCOMPARE(startsMinimised(arguments), minimised);
}

using Lines = std::array<int, 10>;
// Registers the array type so that QTest columns and QFETCH can carry it.
Q_DECLARE_METATYPE(Lines)

void TestAppLogic::bookmarkWalk_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("bookmark");
    const int clear = BookmarkToggle::Clear, set = BookmarkToggle::Set;
    // The index is the bookmark number and the value is the line it is on; -1 means unset.
    const Lines none{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    QTest::newRow("first click sets 0") << none << 5 << set << 0;
    QTest::newRow("click on bookmark 0 clears it") << Lines{5, -1, -1, -1, -1, -1, -1, -1, -1, -1} << 5 << clear << 0;
    QTest::newRow("next free one") << Lines{1, 2, -1, -1, -1, -1, -1, -1, -1, -1} << 7 << set << 2;
    QTest::newRow("bookmark 4 on the line while 1 is free")
        << Lines{3, -1, 8, 9, 5, -1, -1, -1, -1, -1} << 5 << clear << 4;
    QTest::newRow("all set, none on the line: 0 moves") << Lines{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 20 << set << 0;
    QTest::newRow("all set, 9 on the line") << Lines{0, 1, 2, 3, 4, 5, 6, 7, 8, 20} << 20 << clear << 9;
}

void TestAppLogic::bookmarkWalk()
{
    QFETCH(Lines, lines);
    QFETCH(int, line);
    QFETCH(int, action);
    QFETCH(int, bookmark);
    const BookmarkToggle t = toggleBookmarkAt(lines, line);
    // Compared as int because the column holds the enum's value.
    QCOMPARE(int(t.action), action);
    QCOMPARE(t.bookmark, bookmark);
}

namespace {

// What each command does in each situation, written out by hand: '1' switched
// on, '0' switched off, '.' left as it was. The columns are:
//   refresh, clean document with nothing to undo, no selection, empty clipboard
//   refresh, changed document with undo, redo, a selection and clipboard text
//   refresh, no tab, clipboard text
//   refresh, no tab, empty clipboard
//   refresh, the preview tab active
//   tab-count rule, no tab
//   tab-count rule, one tab
struct ExpectedState {
    Cmd cmd;
    const char* states;
};

// Each string has seven characters, one per entry of situations(), in the column order listed
// above. For example, EdClose "1100001" is on for both documents, off with no tab in either case,
// off in the preview, off under the tab-count rule at zero tabs and on at one.
const ExpectedState expectedStates[] = {
    {Cmd::MenuEdit, "11110.."},
    {Cmd::EditUndo, "0100..."},
    {Cmd::EditCut, "0100..."},
    {Cmd::EditCopy, "0100..."},
    {Cmd::EditPaste, "01100.."},
    {Cmd::EditDelete, "1100..."},
    {Cmd::EditSelectAll, "11000.."},
    {Cmd::EditFind, "1100..."},
    {Cmd::EditReplace, "1100..."},
    {Cmd::EditIndent, "1100..."},
    {Cmd::EditUnindent, "1100..."},
    {Cmd::EdCut, "0100..."},
    {Cmd::EdCopy, "0100..."},
    {Cmd::EdPaste, "01100.."},
    {Cmd::EdSave, "01000.."},
    {Cmd::EdSaveAll, "11000.."},
    {Cmd::EdClose, "1100001"},
    {Cmd::EdCloseAll, ".....01"},
    {Cmd::FileInsert, "11000.."},
    {Cmd::FileClose, "1100001"},
    {Cmd::FileCloseAll, ".....01"},
    {Cmd::FileSave, "01000.."},
    {Cmd::FileSaveAs, "..00001"},
    {Cmd::FileSaveTemplate, "0100001"},
    {Cmd::FileSaveRTF, "0100001"},
    {Cmd::FilePrint, ".....01"},
    {Cmd::MenuInsert, "1100001"},
    {Cmd::MenuTools, ".....01"},
    {Cmd::ToolsStyleSheet, "11000.."},
    {Cmd::ToolsSpell, "11000.."},
    {Cmd::OptBareHtml, "1100001"},
    {Cmd::OptRemoveTag, "1100001"},
    {Cmd::BtnNew, "......."},
    {Cmd::BtnSave, "01000.."},
    {Cmd::BtnSaveAll, "11000.."},
    {Cmd::BtnValidate, "1100001"},
    {Cmd::BtnUndo, "01000.."},
    {Cmd::BtnRedo, "01....."},
    {Cmd::BtnCut, "0100..."},
    {Cmd::BtnCopy, "0100..."},
    {Cmd::BtnPaste, "01100.."},
    {Cmd::BtnPrint, ".....01"},
    {Cmd::BtnPreview, ".....01"},
    {Cmd::BtnSpell, "11000.."},
    {Cmd::BtnBareHtml, "1100001"},
    {Cmd::BtnRemoveTag, "1100001"},
    {Cmd::BtnUnindent, "1100001"},
    {Cmd::BtnWordWrap, "1100001"},
    {Cmd::BtnIndent, "1100001"},
    {Cmd::BtnExit, "......."},
    {Cmd::Colour0, "11000.."},
    {Cmd::FontUnderline, "11000.."},
    {Cmd::FormsReset, "11000.."},
    {Cmd::JsBrowserInfo, "11000.."},
    {Cmd::HelpAbout, "......."},
};

// '1', '0' or '.' for the command in the switched states.
char stateOf(const CommandStates& states, Cmd cmd)
{
    // Stays '.' when the command is not among the switched pairs; if a command appeared twice, the
    // last pair would decide.
    char state = '.';
    for (const auto& [c, on] : states)
        if (c == cmd)
            state = on ? '1' : '0';
    return state;
}

QList<CommandStates> situations()
{
    // Only the tab count is set; the defaults of CommandStateInput supply the rest of the first
    // column's situation.
    CommandStateInput cleanDocument;
    cleanDocument.tabCount = 1;
    CommandStateInput busyDocument;
    busyDocument.tabCount = 3;
    busyDocument.clean = false;
    busyDocument.canUndo = busyDocument.canRedo = busyDocument.clipboardHasText = busyDocument.hasSelection = true;
    CommandStateInput noTab;
    noTab.clipboardHasText = true;
    CommandStateInput noTabNoClipboard;
    // A copy of the busy document, so only the tab count and the preview flag differ from the
    // second column.
    CommandStateInput preview = busyDocument;
    preview.tabCount = 2;
    preview.previewActive = true;
    // This order fixes the column order of every expected string; the last two columns are the
    // tab-count rule's states for zero tabs and for one tab.
    return {refreshCommandState(cleanDocument).states, refreshCommandState(busyDocument).states,
            refreshCommandState(noTab).states, refreshCommandState(noTabNoClipboard).states,
            refreshCommandState(preview).states, ::mainMenuState(0), ::mainMenuState(1)};
}

} // namespace

void TestAppLogic::commandState_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("expected");
    for (const ExpectedState& row : expectedStates)
        QTest::newRow(commandInfo(row.cmd).objectName) << int(row.cmd) << QString::fromLatin1(row.states);
}

void TestAppLogic::commandState()
{
    QFETCH(int, cmd);
    QFETCH(QString, expected);
    QString actual;
    // Builds one character per situation, e.g. "01000.." for FileSave, and compares the whole
    // string at once.
    for (const CommandStates& states : situations())
        actual += QLatin1Char(stateOf(states, Cmd(cmd)));
    QCOMPARE(actual, expected);
}

void TestAppLogic::commandStateSwitchesOnlyTheseCommands()
{
    // The reverse check: any command switched in any situation must have a row, so a newly
    // switched command without a new row in expectedStates fails here.
    QSet<Cmd> listed;
    for (const ExpectedState& row : expectedStates)
        listed.insert(row.cmd);
    for (const CommandStates& states : situations())
        for (const auto& [cmd, on] : states)
            QVERIFY2(listed.contains(cmd), commandInfo(cmd).objectName);
}

void TestAppLogic::modifiedPanel()
{
    CommandStateInput in;
    in.tabCount = 1;
    CommandRefresh r = refreshCommandState(in);
    // With one clean tab the panel is set and shows unmodified; clearing the clean flag below
    // makes it show modified.
    QVERIFY(r.setModifiedPanel);
    QVERIFY(!r.modified);
    in.clean = false;
    r = refreshCommandState(in);
    QVERIFY(r.setModifiedPanel);
    QVERIFY(r.modified);
    // No document: the panel is left to the tab closing, which empties it.
    in.tabCount = 0;
    QVERIFY(!refreshCommandState(in).setModifiedPanel);
    in.tabCount = 1;
    // The preview tab also leaves the panel alone, even with one tab.
    in.previewActive = true;
    QVERIFY(!refreshCommandState(in).setModifiedPanel);
}

void TestAppLogic::untitledCounterAfterLoad_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("after");
    // counter is the next number to hand out. A loaded caption carrying counter - 1 gives that
    // number back, e.g. "Untitled 2" with 3 gives 2.
    QTest::newRow("the last number given out") << "Untitled 2" << 3 << 2;
    QTest::newRow("an older number stays used") << "Untitled 1" << 3 << 3;
    QTest::newRow("the only number") << "Untitled 1" << 2 << 1;
    QTest::newRow("two digits") << "Untitled 12" << 13 << 12;
    // Only the whole number counts: with counter 13 the last number handed out is 12, not 2, so 13
    // stays.
    QTest::newRow("same digits at the end only") << "Untitled 2" << 13 << 13;
    QTest::newRow("unnumbered tab") << "" << 4 << 4;
    // Number 0 was never handed out, so counter 1 stays.
    QTest::newRow("nothing given out yet") << "Untitled 0" << 1 << 1;
}

void TestAppLogic::untitledCounterAfterLoad()
{
    QFETCH(QString, caption);
    QFETCH(int, counter);
    QFETCH(int, after);
    QCOMPARE(::untitledCounterAfterLoad(caption, counter), after);
    // Also pins the caption format that these rows parse.
    QCOMPARE(untitledCaption(7), QStringLiteral("Untitled 7"));
}

QTEST_MAIN(TestAppLogic)
#include "tst_applogic.moc"
