// The main window's plain logic: command line, bookmark walk, command state.
#include "app/BookmarkWalk.h"
#include "app/CommandLine.h"
#include "app/CommandState.h"
#include "support/TestEnvironment.h"

#include <QtTest>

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
    void refreshWithDocument_data();
    void refreshWithDocument();
    void refreshWithoutDocument_data();
    void refreshWithoutDocument();
    void mainMenuState();
};

void TestAppLogic::commandLineFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("min first") << QStringList{"/min", "/a.html"} << QStringList{"/a.html"};
    QTest::newRow("MIN in capitals skipped too") << QStringList{"/MIN", "/a.html"} << QStringList{"/a.html"};
    QTest::newRow("Min anywhere") << QStringList{"/a.html", "/Min"} << QStringList{"/a.html"};
    QTest::newRow("automation switches in any case")
        << QStringList{"/automation", "-Embedding", "/REGSERVER", "-unregserver", "/b.htm"} << QStringList{"/b.htm"};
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
    QDir::setCurrent(env.path("docs"));
    // Relative, through a symbolic link and with "..": all name the same file.
    const QStringList files = ::commandLineFiles({"page.html", env.path("link/../docs/./page.html"), env.path("link/page.html")});
    const QString canonical = QFileInfo(file).canonicalFilePath();
    QCOMPARE(files, QStringList({canonical, canonical, canonical}));
    // A missing file keeps an absolute, cleaned path so it can be reported.
    QCOMPARE(::commandLineFiles({"gone/../missing.html"}), QStringList{env.path("docs/missing.html")});
}

void TestAppLogic::minimisedSwitch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("minimised");
    QTest::newRow("first") << QStringList{"/min"} << true;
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
Q_DECLARE_METATYPE(Lines)

void TestAppLogic::bookmarkWalk_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("bookmark");
    const int clear = BookmarkToggle::Clear, set = BookmarkToggle::Set;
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
    QCOMPARE(int(t.action), action);
    QCOMPARE(t.bookmark, bookmark);
}

static bool stateOf(const CommandStates& states, Cmd cmd, bool* found = nullptr)
{
    bool value = false;
    bool seen = false;
    for (const auto& [c, on] : states)
        if (c == cmd) {
            value = on;
            seen = true;
        }
    if (found)
        *found = seen;
    return value;
}

void TestAppLogic::refreshWithDocument_data()
{
    QTest::addColumn<bool>("clean");
    QTest::addColumn<bool>("canUndo");
    QTest::addColumn<bool>("canRedo");
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<bool>("selection");
    QTest::newRow("clean, nothing") << true << false << false << false << false;
    QTest::newRow("modified, everything") << false << true << true << true << true;
    QTest::newRow("undo only") << true << true << false << false << false;
    QTest::newRow("selection and clipboard") << false << false << false << true << true;
}

void TestAppLogic::refreshWithDocument()
{
    QFETCH(bool, clean);
    QFETCH(bool, canUndo);
    QFETCH(bool, canRedo);
    QFETCH(bool, clipboard);
    QFETCH(bool, selection);
    CommandStateInput in;
    in.tabCount = 2;
    in.clean = clean;
    in.canUndo = canUndo;
    in.canRedo = canRedo;
    in.clipboardHasText = clipboard;
    in.hasSelection = selection;
    const CommandRefresh r = refreshCommandState(in);

    for (Cmd cmd : {Cmd::EditSelectAll, Cmd::MenuEdit, Cmd::MenuInsert, Cmd::FileInsert, Cmd::FileClose, Cmd::EdClose,
                    Cmd::BtnSpell, Cmd::BtnValidate, Cmd::Colour0, Cmd::EdSaveAll, Cmd::BtnSaveAll, Cmd::FontUnderline})
        QVERIFY2(stateOf(r.states, cmd), commandInfo(cmd).objectName);
    QCOMPARE(stateOf(r.states, Cmd::BtnSave), !clean);
    for (Cmd cmd : {Cmd::FileSave, Cmd::EdSave, Cmd::FileSaveTemplate, Cmd::FileSaveRTF})
        QCOMPARE(stateOf(r.states, cmd), !clean);
    QCOMPARE(stateOf(r.states, Cmd::EditUndo), canUndo);
    QCOMPARE(stateOf(r.states, Cmd::BtnUndo), canUndo);
    QCOMPARE(stateOf(r.states, Cmd::BtnRedo), canRedo);
    for (Cmd cmd : {Cmd::EditPaste, Cmd::EdPaste, Cmd::BtnPaste})
        QCOMPARE(stateOf(r.states, cmd), clipboard);
    for (Cmd cmd : {Cmd::EditCut, Cmd::EdCut, Cmd::BtnCut, Cmd::EditCopy, Cmd::EdCopy, Cmd::BtnCopy})
        QCOMPARE(stateOf(r.states, cmd), selection);
    QVERIFY(r.setModifiedPanel);
    QCOMPARE(r.modified, !clean);
    // Save As is the tab-count rule's, not the refresh's, while a document is active.
    bool found = true;
    stateOf(r.states, Cmd::FileSaveAs, &found);
    QVERIFY(!found);
}

void TestAppLogic::refreshWithoutDocument_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<bool>("preview");
    QTest::newRow("no tab") << 0 << false;
    QTest::newRow("preview tab active") << 2 << true;
}

void TestAppLogic::refreshWithoutDocument()
{
    QFETCH(int, tabs);
    QFETCH(bool, preview);
    CommandStateInput in;
    in.tabCount = tabs;
    in.previewActive = preview;
    in.clean = false;
    in.canUndo = in.canRedo = in.clipboardHasText = in.hasSelection = true;
    const CommandRefresh r = refreshCommandState(in);
    for (Cmd cmd : {Cmd::BtnSpell, Cmd::BtnValidate, Cmd::BtnBareHtml, Cmd::BtnRemoveTag, Cmd::FileSave, Cmd::BtnSaveAll,
                    Cmd::FileSaveTemplate, Cmd::FileSaveRTF, Cmd::BtnSave, Cmd::EditSelectAll, Cmd::BtnPaste, Cmd::BtnUndo,
                    Cmd::BtnWordWrap, Cmd::BtnIndent, Cmd::BtnUnindent, Cmd::Colour0, Cmd::MenuInsert, Cmd::FileInsert,
                    Cmd::MenuEdit, Cmd::OptBareHtml, Cmd::ToolsStyleSheet, Cmd::OptRemoveTag, Cmd::FileClose,
                    Cmd::EdClose, Cmd::FileSaveAs, Cmd::ToolsSpell, Cmd::FontUnderline, Cmd::FormsReset,
                    Cmd::JsBrowserInfo}) {
        bool found = false;
        QVERIFY2(!stateOf(r.states, cmd, &found) && found, commandInfo(cmd).objectName);
    }
    // These keep the state they had.
    for (Cmd cmd : {Cmd::EdSave, Cmd::EditUndo, Cmd::EditPaste, Cmd::BtnCut, Cmd::BtnRedo}) {
        bool found = true;
        stateOf(r.states, cmd, &found);
        QVERIFY2(!found, commandInfo(cmd).objectName);
    }
    QVERIFY(!r.setModifiedPanel);
}

void TestAppLogic::mainMenuState()
{
    const QList<Cmd> tabCommands{Cmd::FileClose, Cmd::FileCloseAll, Cmd::EdClose, Cmd::EdCloseAll, Cmd::OptBareHtml,
                                 Cmd::FileSaveTemplate, Cmd::FileSaveRTF, Cmd::FileSaveAs, Cmd::FilePrint,
                                 Cmd::BtnPrint, Cmd::BtnBareHtml, Cmd::BtnRemoveTag, Cmd::BtnPreview, Cmd::BtnValidate,
                                 Cmd::OptRemoveTag, Cmd::MenuEdit, Cmd::MenuInsert, Cmd::MenuTools, Cmd::BtnWordWrap,
                                 Cmd::BtnIndent, Cmd::BtnUnindent};
    for (int tabs : {0, 1, 3}) {
        const CommandStates s = ::mainMenuState(tabs);
        QCOMPARE(s.size(), tabCommands.size());
        for (Cmd cmd : tabCommands)
            QCOMPARE(stateOf(s, cmd), tabs > 0);
    }
}

QTEST_MAIN(TestAppLogic)
#include "tst_applogic.moc"
