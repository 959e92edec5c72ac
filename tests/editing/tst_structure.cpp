// Bare page, Remove Tag, Indent and Unindent, word wrap and the undo lists.
#include "app/DocumentTab.h"
#include "app/Extensions.h"
#include "app/TMainForm.h"
#include "editing/BarePage.h"
#include "editing/StructureCommands.h"
#include "editing/UndoList.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <Qsci/qsciscintilla.h>
#include <QClipboard>
#include <QtTest>

using platform::TSyntaxMemo;

namespace {

// The text the built-in bare page adds: nine lines joined by LF with no final break, so appending
// it to a one-line document gives ten lines.
const QString Skeleton = QStringLiteral(
    "<HTML>\n<HEAD>\n   <TITLE>Enter your title here</TITLE>\n</HEAD>\n<BODY>\n"
    "   <H1>Enter a title here</H1>\n   Add the information for your page here.\n</BODY>\n</HTML>");

// Returns each action's text in menu order; the undo and redo tests compare these lists with the
// captions they expect, newest first.
QStringList menuTexts(const QMenu& menu)
{
    QStringList texts;
    for (QAction* a : menu.actions())
        texts.append(a->text());
    return texts;
}

} // namespace

// init gives every test a new TestEnvironment and a standalone TSyntaxMemo, so files, settings and
// prompt counts never carry over; the form-based tests build their own TMainForm and leave memo
// unused.
class TestStructure : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void barePageBuiltIn();
    void barePageFromUserFile_data();
    void barePageFromUserFile();
    void barePageUnreadable();
    void removeTag();
    void indent_data();
    void indent();
    void unindent_data();
    void unindent();
    void indentIsOneUndoStep();
    void wordWrapSwitch();
    void undoListAfterTypingPasteCut();
    void emptyLists();
    void commandsBound();

private:
    // Created before memo in init and reset after it in cleanup, the reverse of the order of
    // creation.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TSyntaxMemo> memo;
};

void TestStructure::initTestCase()
{
    // Emptying the extension list first leaves installStructureCommands as its only entry for
    // every TMainForm built in this file.
    clearExtensions();
    addExtension(&installStructureCommands);
}

void TestStructure::init()
{
    env = std::make_unique<TestEnvironment>();
    memo = std::make_unique<TSyntaxMemo>();
}

void TestStructure::cleanup()
{
    memo.reset();
    env.reset();
}

// No barehtml.html exists in the fresh environment, so the built-in lines are used; they go after
// the existing text on a new line, and "abc" plus nine lines makes ten.
void TestStructure::barePageBuiltIn()
{
    // The shipped file holds the same nine lines as the built-in skeleton.
    memo->Lines().setText(QStringLiteral("abc"));
    memo->SetSelection(0, 0);
    AppendBarePage(*memo);
    QCOMPARE(memo->Lines().text(), QStringLiteral("abc\n") + Skeleton);
    QCOMPARE(memo->Lines().count(), 10);
    QVERIFY(memo->Modified());
    QCOMPARE(builtInBarePage().size(), 9);
    QCOMPARE(builtInBarePage().at(2), QStringLiteral("   <TITLE>Enter your title here</TITLE>"));
}

// A user file replaces the built-in page; CR LF becomes LF and a final break is dropped, so "\n"
// alone adds one empty line ("abc\n") and an empty file adds nothing.
void TestStructure::barePageFromUserFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty file adds nothing") << QByteArray() << QStringLiteral("abc");
    QTest::newRow("CR LF lines") << QByteArray("<P>\r\nx\r\n") << QStringLiteral("abc\n<P>\nx");
    QTest::newRow("no final break") << QByteArray("one\ntwo") << QStringLiteral("abc\none\ntwo");
    QTest::newRow("one empty line") << QByteArray("\n") << QStringLiteral("abc\n");
}

void TestStructure::barePageFromUserFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    env->writeFile(QStringLiteral("data/tavrel/barehtml.html"), file);
    memo->Lines().setText(QStringLiteral("abc"));
    // Clearing the flag first shows that AppendBarePage itself marks the document modified, even
    // in the empty-file row where the text ends as it began.
    memo->setModified(false);
    AppendBarePage(*memo);
    QCOMPARE(memo->Lines().text(), expected);
    QVERIFY(memo->Modified());
}

void TestStructure::barePageUnreadable()
{
    // A folder in the file's place cannot be opened as a file, even by root.
    QVERIFY(QDir().mkpath(env->path(QStringLiteral("data/tavrel/barehtml.html"))));
    // The failed open leaves the text alone, beeps once and raises exactly one prompt, of the
    // Error kind.
    memo->Lines().setText(QStringLiteral("abc"));
    AppendBarePage(*memo);
    QCOMPARE(memo->Lines().text(), QStringLiteral("abc"));
    QCOMPARE(env->prompts.beeps, 1);
    QCOMPARE(env->prompts.messages(), QStringList{QStringLiteral("There was an error opening the barehtml.html file.")});
    QCOMPARE(env->prompts.asked.first().kind, platform::Prompts::Kind::Error);
}

// Removing a selected tag asks nothing; an empty selection changes nothing, beeps once and shows
// one Information prompt.
void TestStructure::removeTag()
{
    memo->Lines().setText(QStringLiteral("a<B>b"));
    memo->SetSelection(1, 4);
    ::removeTag(*memo);
    QCOMPARE(memo->Lines().text(), QStringLiteral("ab"));
    QVERIFY(env->prompts.asked.isEmpty());

    memo->SetSelection(1, 1);
    ::removeTag(*memo);
    QCOMPARE(memo->Lines().text(), QStringLiteral("ab"));
    QCOMPARE(env->prompts.beeps, 1);
    QCOMPARE(env->prompts.messages(), QStringList{QStringLiteral("You must select some text first")});
    QCOMPARE(env->prompts.asked.first().kind, platform::Prompts::Kind::Information);
}

// Offsets count LF as one character. In the first row "a\nb\nc\nd\ne" puts b at 2 and e at 8, so
// 2..8 indents b, c and d by one space each and the end moves from 8 to 11.
void TestStructure::indent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selEnd");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("newStart");
    QTest::addColumn<int>("newEnd");
    // Lines 2 to 4 selected, the selection ending at the start of line 5.
    QTest::newRow("line ending at column 1 not covered")
        << "a\nb\nc\nd\ne" << 2 << 8 << "a\n b\n c\n d\ne" << 2 << 11;
    // Here 0..4 spans all three lines, the empty one included, so three spaces go in and the end
    // moves from 4 to 7.
    QTest::newRow("empty line becomes a space")
        << "a\n\nb" << 0 << 4 << " a\n \n b" << 0 << 7;
    // The whole line is indented though only one character is selected, and both ends of the
    // selection shift right by one.
    QTest::newRow("part of one line") << "abc\ndef" << 1 << 2 << " abc\ndef" << 2 << 3;
    QTest::newRow("nothing selected keeps the line") << "abc\ndef" << 5 << 5 << "abc\ndef" << 5 << 5;
    // Offset 4 is the empty middle line; it gets a space and the selection grows to cover it,
    // 4..5, while an empty selection on a non-empty line changes nothing.
    QTest::newRow("nothing selected on an empty line") << "abc\n\ndef" << 4 << 4 << "abc\n \ndef" << 4 << 5;
}

void TestStructure::indent()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selEnd);
    memo->Lines().setText(text);
    // Both settings differ from the one-space indent the command writes, so the checks after
    // indentText show the command puts them back.
    memo->setWordWrap(true);
    memo->setIndentStep(4);
    memo->SetSelection(selStart, selEnd);
    indentText(*memo);
    QTEST(memo->Lines().text(), "expected");
    QTEST(memo->SelStart(), "newStart");
    QFETCH(int, newEnd);
    QCOMPARE(memo->SelStart() + memo->SelLength(), newEnd);
    // The editor's own settings come back.
    QVERIFY(memo->wordWrap());
    QCOMPARE(memo->indentStep(), 4);
}

// One leading tab, no-break space or ordinary space comes off each covered line; a line starting
// with '<' is left as it is, and of two spaces only one goes.
void TestStructure::unindent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selEnd");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tab, tag, two spaces")
        << "\tx\n<y\n  z" << 0 << 9 << "x\n<y\n z";
    QTest::newRow("no-break space") << QStringLiteral("\u00a0w") << 0 << 2 << "w";
    QTest::newRow("nothing selected") << " a" << 1 << 1 << " a";
    // Offset 3 is column 1 of the second line, so only the first line loses its space, as with
    // indent.
    QTest::newRow("line ending at column 1 not covered") << " a\n b" << 0 << 3 << "a\n b";
}

void TestStructure::unindent()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selEnd);
    memo->Lines().setText(text);
    memo->SetSelection(selStart, selEnd);
    unindentText(*memo);
    QTEST(memo->Lines().text(), "expected");
    // No indent step is set in this test, so this checks that unindentText leaves the editor's
    // step at 2 when it returns.
    QCOMPARE(memo->indentStep(), 2);
}

void TestStructure::indentIsOneUndoStep()
{
    memo->Lines().setText(QStringLiteral("a\n\nb"));
    memo->SetSelection(0, 4);
    indentText(*memo);
    // Setting the text was a step of its own.
    QCOMPARE(memo->undoKinds(), (QList<platform::UndoKind>{platform::UndoKind::BlockIndent, platform::UndoKind::Replace}));
    // A single Undo restores the text and removes only the BlockIndent entry, so the edits to all
    // three lines form one undo step.
    memo->Undo();
    QCOMPARE(memo->Lines().text(), QStringLiteral("a\n\nb"));
    QCOMPARE(memo->undoKinds(), QList<platform::UndoKind>{platform::UndoKind::Replace});
}

void TestStructure::wordWrapSwitch()
{
    // Stored as the string "True", which new tabs start wrapped from; each switch writes "True" or
    // "False" back.
    WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String, QStringLiteral("True"),
                 QStringLiteral("WordWrap"));
    TMainForm main({});
    main.CreateNewTab(true);
    TSyntaxMemo* second = main.activeEditor();
    main.CreateNewTab(true);
    TSyntaxMemo* first = main.activeEditor();
    QVERIFY(first->wordWrap() && second->wordWrap());
    const auto stored = [] {
        return readConfig(QStringLiteral("Editor"), QStringLiteral("WordWrap"));
    };

    // Only the active editor, first, is switched off; the tab made earlier keeps wrapping.
    main.commands().action(Cmd::BtnWordWrap)->trigger();
    QVERIFY(!first->wordWrap());
    QVERIFY(second->wordWrap());
    QCOMPARE(stored(), QStringLiteral("False"));

    // The flag is off now, so the second document's switch turns wrap on: it looks unchanged.
    main.PageControl1->setCurrentIndex(0);
    main.commands().action(Cmd::BtnWordWrap)->trigger();
    QVERIFY(second->wordWrap());
    QVERIFY(!first->wordWrap());
    QCOMPARE(stored(), QStringLiteral("True"));
}

// Typing "hello", pasting " world" at the end and cutting offsets 0..2 ("he") leaves "llo world"
// and three undo steps.
void TestStructure::undoListAfterTypingPasteCut()
{
    TMainForm main({});
    main.CreateNewTab(true);
    TSyntaxMemo* m = main.activeEditor();
    QTest::keyClicks(m->editor(), QStringLiteral("hello"));
    QApplication::clipboard()->setText(QStringLiteral(" world"));
    m->PasteFromClipboard();
    m->SetSelection(0, 2);
    m->CutToClipboard();
    QCOMPARE(m->Lines().text(), QStringLiteral("llo world"));

    QMenu* undo = main.commands().action(Cmd::BtnUndo)->menu();
    QVERIFY(undo);
    // The menus are filled when they are about to show, so the signal is emitted by hand before
    // reading them and again after the redo.
    Q_EMIT undo->aboutToShow();
    QCOMPARE(menuTexts(*undo), (QStringList{"Cut", "Paste", "Typing"}));

    undo->actions().at(1)->trigger(); // "Paste": undoes the cut and the paste
    QCOMPARE(m->Lines().text(), QStringLiteral("hello"));

    QMenu* redo = main.commands().action(Cmd::BtnRedo)->menu();
    QVERIFY(redo);
    Q_EMIT redo->aboutToShow();
    // The redo menu lists the next step to redo first; redoing only Paste restores "hello world"
    // and puts Paste back at the top of the undo menu.
    QCOMPARE(menuTexts(*redo), (QStringList{"Paste", "Cut"}));
    redo->actions().at(0)->trigger();
    QCOMPARE(m->Lines().text(), QStringLiteral("hello world"));
    Q_EMIT undo->aboutToShow();
    QCOMPARE(menuTexts(*undo), (QStringList{"Paste", "Typing"}));
}

void TestStructure::emptyLists()
{
    QMenu menu;
    fillUndoMenu(menu, memo.get());
    QCOMPARE(menuTexts(menu), QStringList{QStringLiteral("No undo items")});
    menu.actions().first()->trigger(); // does nothing
    // The same menu is filled again and holds only the redo placeholder, so filling replaces
    // earlier entries; a null editor gives the empty-list text.
    fillRedoMenu(menu, nullptr);
    QCOMPARE(menuTexts(menu), QStringList{QStringLiteral("No redo items")});

    // Undoing further than the history reaches stops at its start.
    memo->ReplaceSelection(QStringLiteral("x"));
    // ReplaceSelection on the empty editor made one undo step; asking for five undoes that one and
    // stops.
    undoTo(*memo, 5);
    QCOMPARE(memo->Lines().text(), QString());
    QVERIFY(!memo->CanUndo());

    // undoCaption gives the menu caption for each undo kind; these four are checked.
    QCOMPARE(undoCaption(platform::UndoKind::BlockIndent), QStringLiteral("Indent"));
    QCOMPARE(undoCaption(platform::UndoKind::BlockUnindent), QStringLiteral("Unindent"));
    QCOMPARE(undoCaption(platform::UndoKind::Replace), QStringLiteral("Replace"));
    QCOMPARE(undoCaption(platform::UndoKind::DragDrop), QStringLiteral("Drag/drop"));
}

void TestStructure::commandsBound()
{
    TMainForm main({});
    main.CreateNewTab(true);
    TSyntaxMemo* m = main.activeEditor();
    m->Lines().setText(QStringLiteral("a\nb"));
    m->SelectAll();
    main.commands().action(Cmd::EditIndent)->trigger();
    QCOMPARE(m->Lines().text(), QStringLiteral(" a\n b"));
    main.commands().action(Cmd::BtnUnindent)->trigger();
    QCOMPARE(m->Lines().text(), QStringLiteral("a\nb"));
    main.commands().action(Cmd::OptBareHtml)->trigger();
    QCOMPARE(m->Lines().count(), 11);
    m->SetSelection(0, 1);
    main.commands().action(Cmd::BtnRemoveTag)->trigger();
    QCOMPARE(m->Lines().at(0), QString());
}

QTEST_MAIN(TestStructure)
#include "tst_structure.moc"
