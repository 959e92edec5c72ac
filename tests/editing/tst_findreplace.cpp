// Searching, the Find and Replace dialogs and their history file.
#include "app/DocumentTab.h"
#include "app/Extensions.h"
#include "app/TMainForm.h"
#include "editing/EditorSearch.h"
#include "editing/FindReplace.h"
#include "editing/SearchDialogBase.h"
#include "editing/SearchHistory.h"
#include "editing/TEdFindDlg.h"
#include "editing/TEdPersistent.h"
#include "editing/TEdReplDlg.h"
#include "editing/TextSearch.h"
#include "platform/Progress.h"
#include "platform/TSyntaxMemo.h"
#include "support/TestEnvironment.h"

#include <QRadioButton>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <functional>

using platform::Prompts;
using platform::TSyntaxMemo;

// Registers SearchOptions with Qt's meta-type system so the data-driven tests can use it as a
// QTest column type and read it back with QFETCH.
Q_DECLARE_METATYPE(SearchOptions)

namespace {

// Fills SearchOptions in member order: case sensitivity, whole words, regular expression,
// backwards. The defaults are off, so opts(false) is a plain forward search that ignores case.
SearchOptions opts(bool caseSensitive, bool wholeWords = false, bool regex = false, bool backwards = false)
{
    return {caseSensitive, wholeWords, regex, backwards};
}

// Answers as ScriptedPrompts does, and at the given question first does
// what the event loop might do while the question is open.
class ActingPrompts : public ScriptedPrompts {
public:
    // Counted from 1 and compared with asked.size() after the scripted answer is taken, so 1 means
    // the first question and 2 the second.
    int at = 1;
    // Stands in for work the event loop could do while a question is open, such as closing a tab
    // or editing the document.
    std::function<void()> meanwhile;

    // The caller gets the scripted answer only after meanwhile has run. This lets a test change or
    // close the document between the question and the code acting on the answer.
    Button message(Kind kind, const QString& text, Buttons buttons) override
    {
        const Button answer = ScriptedPrompts::message(kind, text, buttons);
        if (int(asked.size()) == at && meanwhile)
            meanwhile();
        return answer;
    }
};

// Records a long run's progress; says stop at the given step, and first does
// what the event loop might do there.
class ScriptedProgress : public platform::Progress {
public:
    // Every caption passed to begin, in order; the tests expect exactly one.
    QStringList begun;
    qint64 total = 0;
    QList<qint64> steps;
    int ended = 0;
    // The 1-based advance call that returns false. The default -1 never equals a step count, so by
    // default the run is never stopped.
    int stopAt = -1;
    // The 1-based advance call that runs meanwhile first; this is independent of stopAt, so the
    // run can be changed without being told to stop.
    int actAt = -1;
    std::function<void()> meanwhile;

    void begin(const QString& caption, qint64 all) override
    {
        begun.append(caption);
        total = all;
    }
    // Records every reported position so a test can check that they only grow and never pass the
    // total given to begin.
    bool advance(qint64 done) override
    {
        steps.append(done);
        // meanwhile runs before the stop decision, so at the same step the code under test first
        // sees the side effect and then the answer.
        if (int(steps.size()) == actAt && meanwhile)
            meanwhile();
        return int(steps.size()) != stopAt;
    }
    void end() override { ++ended; }
};

} // namespace

// Runs each private slot as a test; a slot named X_data supplies the rows for the slot X.
class TestFindReplace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // initTestCase runs once before every test, while init and cleanup run around each test slot
    // and give it a fresh environment.
    void initTestCase();
    void init();
    void cleanup();

    // plain search functions
    void search_data();
    void search();
    void badRegularExpression();
    void replacementGroups_data();
    void replacementGroups();

    // history file
    void readSection();
    void writeSectionMovesItToTheEnd();
    void writeSectionAfterUnclosedSection();
    void holdersKeepEachOthersSections();
    void historyLinesDecodeOnTheirOwn_data();
    void historyLinesDecodeOnTheirOwn();
    void startReadsNoHistory();
    void oversizedHistoryIsKept();

    // dialogs
    void openFindDialog();
    void findStepsPastMatch_data();
    void findStepsPastMatch();
    void findNotFoundAndEmpty();
    void findInFiles();
    void switchesSteerTheSearch_data();
    void switchesSteerTheSearch();
    void enterKeepsTheTextsCase();
    void replaceStepsPastExactly();
    void replacePrompting();
    void replaceAllPrompting_data();
    void replaceAllPrompting();
    void replaceAllIsOneUndoStep();
    void replaceAllRefusesEmptyTexts();
    void replaceAllRegularExpression();
    void replaceAllAcrossLineBreaks_data();
    void replaceAllAcrossLineBreaks();
    void replaceAllSameAsRebuiltText();
    void replaceAllProgress_data();
    void replaceAllProgress();
    void questionWhileDocumentChanges_data();
    void questionWhileDocumentChanges();
    void tooComplexIsSaid();
    void twentyFiveSearchesWriteTwenty();
    void findDialogKeepsFindInFilesList();
    void closedTargetDocument();
    void unwritableHistoryToldOnce();

private:
    std::unique_ptr<TMainForm> mainWithDocs(const QStringList& texts);
    // Same relative path that several tests pass to env->writeFile, so a history they prepare
    // there is the one the dialogs read.
    QString historyFile() const { return env->path(QStringLiteral("data/tavrel/EdData.dat")); }

    // Made anew by init and dropped by cleanup, so files and scripted prompt answers from one test
    // never reach the next.
    std::unique_ptr<TestEnvironment> env;
};

// Removes any registered extensions and adds only the find and replace one, before any main form
// is built by mainWithDocs.
void TestFindReplace::initTestCase()
{
    clearExtensions();
    addExtension(&installFindReplace);
}

void TestFindReplace::init()
{
    env = std::make_unique<TestEnvironment>();
}

void TestFindReplace::cleanup()
{
    env.reset();
}

// Starts a main form with no documents and makes one tab per text. Each text goes into the active
// editor right after its tab is created, so the last text's tab is active on return. In the tests
// the tabs are named Untitled 1, 2, … in order.
std::unique_ptr<TMainForm> TestFindReplace::mainWithDocs(const QStringList& texts)
{
    auto main = std::make_unique<TMainForm>(QStringList{});
    for (const QString& text : texts) {
        main->CreateNewTab(true);
        main->activeEditor()->Lines().setText(text);
    }
    return main;
}

void TestFindReplace::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<SearchOptions>("options");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // Offsets: "Table" 0–5, "table" 6–11, "TABLE" 12–17, "tables" 18–24. Ends are exclusive, and
    // -1/-1 means no match.
    const QString t = QStringLiteral("Table table TABLE tables");
    // Searching from 1 passes over "Table" at 0, because it starts before from, and ignoring case
    // the next hit is "table" at 6–11.
    QTest::newRow("case-insensitive from 1") << t << "TABLE" << opts(false) << 1 << 6 << 11;
    QTest::newRow("case-sensitive") << t << "TABLE" << opts(true) << 0 << 12 << 17;
    // "TABLE" at 12 starts before 13, and "tables" is rejected as a whole word, so nothing is
    // left.
    QTest::newRow("whole words skip tables") << t << "table" << opts(false, true) << 13 << -1 << -1;
    QTest::newRow("part of a word") << t << "table" << opts(false) << 13 << 18 << 23;
    // Going backwards, a match may end exactly at from: "table" 6–11 ends at 11 and is taken.
    QTest::newRow("backwards ends before from") << t << "table" << opts(false, false, false, true) << 11 << 6 << 11;
    QTest::newRow("backwards case-sensitive") << t << "Table" << opts(true, false, false, true) << 24 << 0 << 5;
    // Searching backwards from 24, "tables" fails the whole-word test, so the nearest hit is
    // "TABLE" at 12–17, since case is ignored.
    QTest::newRow("backwards whole words") << t << "table" << opts(false, true, false, true) << 24 << 12 << 17;
    // The only candidate, "Table" 0–5, ends at 5, which is past from 4, so a backwards search
    // finds nothing.
    QTest::newRow("nothing before") << t << "table" << opts(false, false, false, true) << 4 << -1 << -1;
    // U+212A is a single UTF-16 unit that case-folds to "k", so "KEY" matches three units starting
    // at offset 2.
    QTest::newRow("kelvin sign folds to k") << QStringLiteral("a \u212Aey") << "KEY" << opts(false) << 0 << 2 << 5;
    QTest::newRow("non-ASCII pattern") << QStringLiteral("x \u00C9T\u00C9") << QStringLiteral("\u00e9t\u00e9") << opts(false) << 0 << 2 << 5;
    QTest::newRow("empty pattern") << t << "" << opts(false) << 0 << -1 << -1;
    // The capture group does not change the bounds: the whole match "tab" spans 6–9.
    QTest::newRow("regex") << t << "t(a)b" << opts(false, false, true) << 1 << 6 << 9;
    // The ^ anchor matches after a CR LF, so "c" at offset 4 is found even though the CR comes
    // before the LF.
    QTest::newRow("regex line start after CR LF") << "ab\r\ncd" << "^c" << opts(true, false, true) << 0 << 4 << 5;
    // Case-sensitive, so "Table" and "TABLE" fail; "table" at 6–11 is a whole word and comes
    // before "tables".
    QTest::newRow("regex whole words") << t << "tables?" << opts(true, true, true) << 0 << 6 << 11;
    // Backwards from 17, the capital "TABLE" fails case-sensitively, so the hit is "table" 6–11;
    // "tables" starts past 17.
    QTest::newRow("regex backwards") << t << "t\\w+" << opts(true, false, true, true) << 17 << 6 << 11;
    // A lone surrogate (text put in by a program) never matches, and the
    // search goes on around it.
    QTest::newRow("regex after a lone surrogate") << QStringLiteral("a\xD800" "b needle") << "ne+dle" << opts(true, false, true) << 0 << 4 << 10;
    QTest::newRow("regex before a lone surrogate") << QStringLiteral("needle \xDC00") << "ne+dle" << opts(true, false, true) << 0 << 0 << 6;
}

// Builds a fresh searcher for each row and checks both bounds, so a miss must report -1 for start
// and for end.
void TestFindReplace::search()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(SearchOptions, options);
    QFETCH(int, from);
    const TextMatch m = TextSearcher(pattern, options).find(text, from);
    QTEST(int(m.start), "start");
    QTEST(int(m.end), "end");
}

// An invalid pattern is reported through error() rather than thrown, and find on such a searcher
// matches nothing.
void TestFindReplace::badRegularExpression()
{
    const TextSearcher searcher(QStringLiteral("a("), opts(false, false, true));
    QVERIFY(!searcher.error().isEmpty());
    QVERIFY(!searcher.find(u"a(", 0).found());

    // The dialog says so instead of "not found".
    auto main = mainWithDocs({QStringLiteral("a(")});
    TEdFindDlg* dlg = findDialog(*main);
    dlg->Open(QStringLiteral("a("), {}, main->activeEditor());
    dlg->RegExprBox->setChecked(true);
    dlg->OKBtnClick();
    // Exactly one prompt: the error takes the place of the "not found" message instead of coming
    // before it.
    QCOMPARE(env->prompts.asked.size(), 1);
    QVERIFY(env->prompts.asked.first().text.startsWith(QStringLiteral("The regular expression \"a(\" is not valid: ")));
}

void TestFindReplace::replacementGroups_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    // The pattern matches "ab42" in "-ab42-", with group 1 "ab" and group 2 "42", so "\2-\1"
    // expands to "42-ab".
    QTest::newRow("groups") << "\\2-\\1" << "42-ab";
    QTest::newRow("whole match") << "[\\0]" << "[ab42]";
    // "\\" gives one backslash, "\t" a tab and "\n" a line feed; the unknown "\q" is kept as
    // written, backslash included.
    QTest::newRow("escapes") << "a\\\\b\\tc\\nd\\q" << "a\\b\tc\nd\\q";
    // A reference to a group the match lacks expands to nothing rather than to the literal "\7".
    QTest::newRow("missing group") << "x\\7y" << "xy";
    QTest::newRow("trailing backslash") << "x\\" << "x\\";
}

void TestFindReplace::replacementGroups()
{
    QFETCH(QString, replacement);
    const TextMatch m = TextSearcher(QStringLiteral("([a-z]+)(\\d+)"), opts(true, false, true)).find(u"-ab42-", 0);
    QVERIFY(m.found());
    QTEST(expandReplacement(replacement, m), "expected");
}

// The header "[findhistory]" is found despite its case, and reading stops at the first empty line.
// The later "[FindHistory]" with "c" is not read, and an absent section gives an empty list.
void TestFindReplace::readSection()
{
    QStringList lines{"x", "[findhistory]", "a", "b", "", "[FindHistory]", "c", ""};
    QCOMPARE(history::readSection(lines, history::FindHeader), (QStringList{"a", "b"}));
    QCOMPARE(history::readSection(lines, history::ReplaceHeader), QStringList());
    // A section of 25 entries: only the first 20 are read, so the last one returned is "20".
    QStringList many{history::FindHeader};
    for (int i = 1; i <= 25; ++i)
        many.append(QString::number(i));
    QCOMPARE(history::readSection(many, history::FindHeader).size(), 20);
    QCOMPARE(history::readSection(many, history::FindHeader).last(), QStringLiteral("20"));

    // CR LF, LF and a lone CR each end a line, and a terminator at the very end adds no empty
    // line.
    QCOMPARE(history::parseLines("a\r\nb\nc\rd\r\n"), (QStringList{"a", "b", "c", "d"}));
    // Two terminators in a row keep one empty line, and formatLines writes it back as two CR LFs,
    // so the pair round-trips.
    QCOMPARE(history::parseLines("a\r\n\r\n"), (QStringList{"a", ""}));
    QCOMPARE(history::formatLines({"a", ""}), QByteArray("a\r\n\r\n"));
}

void TestFindReplace::writeSectionMovesItToTheEnd()
{
    // The old find section is followed by two empty lines before the replace section.
    QStringList lines{"[FindHistory]", "old", "", "", "[ReplaceHistory]", "r", ""};
    history::writeSection(lines, history::FindHeader, {"new", "", "old", "two\nlines", "[replacehistory]"});
    // The old section goes with both of its empty lines and is rewritten at the end. Entries that
    // are empty, hold a line break or look like a section header in any case are dropped, which
    // leaves "new" and "old".
    QCOMPARE(lines, (QStringList{"[ReplaceHistory]", "r", "", "[FindHistory]", "new", "old", ""}));
}

void TestFindReplace::writeSectionAfterUnclosedSection()
{
    // A section that ends the file without its empty line still reads back as it was.
    QStringList lines{"[ReplaceHistory]", "r"};
    // "r" has no closing empty line. One is added before the new section; without it,
    // "[FindHistory]" and "f" would read back as replace entries.
    history::writeSection(lines, history::FindHeader, {"f"});
    QCOMPARE(lines, (QStringList{"[ReplaceHistory]", "r", "", "[FindHistory]", "f", ""}));
    QCOMPARE(history::readSection(lines, history::ReplaceHeader), QStringList{"r"});

    // Here the unclosed section comes after the rewritten one, so the find section is moved past
    // it and it must be closed first.
    QStringList first{"[FindHistory]", "a", "", "[ReplaceHistory]", "r"};
    history::writeSection(first, history::FindHeader, {"b"});
    QCOMPARE(history::readSection(first, history::ReplaceHeader), QStringList{"r"});
    QCOMPARE(history::readSection(first, history::FindHeader), QStringList{"b"});
}

void TestFindReplace::holdersKeepEachOthersSections()
{
    // Both holders point at the same file.
    const QString path = env->path(QStringLiteral("EdData.dat"));
    TEdPersistent a(path);
    TEdPersistent b(path);
    // Constructing a holder touches nothing; the file is created, empty, on the first read.
    QVERIFY(!QFileInfo::exists(path)); // nothing is read before a section is asked for
    QVERIFY(a.readSection(history::FindHeader).isEmpty());
    QVERIFY(QFileInfo::exists(path)); // created empty
    QVERIFY(a.writeSection(history::FindHeader, {"found"}));
    // b never read and writes after a, yet a's find section survives, so b's write works from the
    // file as it stands on disk.
    QVERIFY(b.writeSection(history::ReplaceHeader, {"replaced"}));
    QCOMPARE(readFile(path), QByteArray("[FindHistory]\r\nfound\r\n\r\n[ReplaceHistory]\r\nreplaced\r\n\r\n"));
    QCOMPARE(TEdPersistent(path).readSection(history::FindHeader), QStringList{"found"});
}

void TestFindReplace::openFindDialog()
{
    // The prepared history holds "row" and "TABLE", so the list starts with two entries.
    env->writeFile(QStringLiteral("data/tavrel/EdData.dat"), "[FindHistory]\r\nrow\r\nTABLE\r\n\r\n");
    auto main = mainWithDocs({QStringLiteral("a table here")});
    TSyntaxMemo* m = main->activeEditor();
    TEdFindDlg* dlg = findDialog(*main);
    QVERIFY(dlg);
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Find text..."));

    // Offsets 2–7 of "a table here" select "table", which the dialog takes as its search text.
    m->SetSelection(2, 7);
    main->commands().action(Cmd::EditFind)->trigger();
    QVERIFY(dlg->isVisible());
    // "table" is among the entries when case is ignored: nothing is appended.
    QCOMPARE(dlg->FindHistoryBox->count(), 2);
    // The selection's own letters become the current text even though the list keeps "TABLE".
    QCOMPARE(dlg->FindHistoryBox->currentText(), QStringLiteral("table"));
    // ComboBox1, the text box of the dialog's second page, is filled from the same selection.
    QCOMPARE(dlg->ComboBox1->currentText(), QStringLiteral("table"));
    QVERIFY(dlg->ForwardBtn->isChecked());
    QVERIFY(!dlg->CaseSensitiveBox->isChecked());
    dlg->reject();

    // Offsets 8–12 select "here". The switches set next, while the dialog is hidden, must be reset
    // when it opens again.
    m->SetSelection(8, 12);
    dlg->CaseSensitiveBox->setChecked(true);
    dlg->BackBtn->setChecked(true);
    main->commands().action(Cmd::EditFind)->trigger();
    // A selection not yet in the list is appended as its last entry.
    QCOMPARE(dlg->FindHistoryBox->itemText(dlg->FindHistoryBox->count() - 1), QStringLiteral("here"));
    QVERIFY(!dlg->CaseSensitiveBox->isChecked());
    QVERIFY(dlg->ForwardBtn->isChecked());

    // Opened again while visible: the boxes keep their text, the target follows.
    dlg->FindHistoryBox->setEditText(QStringLiteral("typed"));
    // The dialog is still visible; a new tab becomes the active editor whose document the dialog
    // must follow.
    main->CreateNewTab(true);
    main->activeEditor()->Lines().setText(QStringLiteral("typed"));
    main->commands().action(Cmd::EditFind)->trigger();
    QCOMPARE(dlg->FindHistoryBox->currentText(), QStringLiteral("typed"));
    QCOMPARE(dlg->target(), main->activeEditor());
}

void TestFindReplace::findStepsPastMatch_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // "aA" is selected in "aAaA".
    QTest::newRow("ignoring case: steps one past the start") << "Aa" << false << 1 << 3;
    // "aA" equals the selection exactly, so the search again starts at 1; case-sensitively the
    // next "aA" is at 2–4.
    QTest::newRow("case-sensitive, same text: steps") << "aA" << true << 2 << 4;
    // "Aa" differs from "aA" in case, so there is no step. The search starts at the selection's
    // end, 2, where only "aA" remains, so nothing is found and 0–2 stays selected.
    QTest::newRow("case-sensitive, other case: no step") << "Aa" << true << 0 << 2;
}

// Only the no-step row ends at 2 and gets a "not found" message; a successful Find shows no
// prompt.
void TestFindReplace::findStepsPastMatch()
{
    QFETCH(QString, pattern);
    QFETCH(bool, caseSensitive);
    auto main = mainWithDocs({QStringLiteral("aAaA")});
    TSyntaxMemo* m = main->activeEditor();
    TEdFindDlg* dlg = findDialog(*main);
    m->SetSelection(0, 2);
    dlg->Open(pattern, {}, m);
    dlg->CaseSensitiveBox->setChecked(caseSensitive);
    dlg->OKBtnClick();
    QTEST(m->SelStart(), "start");
    QFETCH(int, end);
    QCOMPARE(m->SelStart() + m->SelLength(), end);
    // Not found leaves the selection and says so.
    if (end == 2)
        QCOMPARE(env->prompts.messages(), QStringList{"\"Aa\" not found"});
    else
        QVERIFY(env->prompts.asked.isEmpty());
}

void TestFindReplace::findNotFoundAndEmpty()
{
    auto main = mainWithDocs({QStringLiteral("abc abc")});
    TSyntaxMemo* m = main->activeEditor();
    TEdFindDlg* dlg = findDialog(*main);
    dlg->Open(QStringLiteral("abc"), {}, m);
    // The first OK selects "abc" at 0–3.
    dlg->OKBtnClick();
    // The selection equals the text, so the second OK searches from 1 and selects the "abc" at
    // 4–7.
    dlg->OKBtnClick();
    QCOMPARE(m->SelStart(), 4);
    // A third OK searches from 5 and misses. The selection collapses to the caret at 5, and the
    // miss is shown as an Information message.
    dlg->OKBtnClick();
    QCOMPARE(env->prompts.messages(), QStringList{"\"abc\" not found"});
    QCOMPARE(env->prompts.asked.first().kind, Prompts::Kind::Information);
    // Only the step past the selected match is left of the search.
    QCOMPARE(m->SelStart(), 5);
    QCOMPARE(m->SelLength(), 0);

    env->prompts.asked.clear();
    // An empty search text is refused with a message and does not move the caret.
    dlg->FindHistoryBox->setEditText(QString());
    dlg->OKBtnClick();
    QCOMPARE(env->prompts.messages(), QStringList{"Please enter some search criteria before trying to find text!"});
    QCOMPARE(m->SelStart(), 5);
}

// Three documents, with "needle" only in the second, at offset 3.
void TestFindReplace::findInFiles()
{
    auto main = mainWithDocs({QStringLiteral("one"), QStringLiteral("xx needle"), QStringLiteral("three")});
    // mainWithDocs leaves the last tab active, so the first tab is made current for the search to
    // start from.
    main->PageControl1->setCurrentIndex(0);
    TEdFindDlg* dlg = findDialog(*main);
    dlg->Open(QString(), {}, main->activeEditor());
    // Page 1 of the dialog searches every open document, using ComboBox1 as its text box.
    dlg->PageControl->setCurrentIndex(1);
    dlg->ComboBox1->setEditText(QStringLiteral("needle"));
    dlg->OKBtnClick();
    QCOMPARE(env->prompts.messages(), (QStringList{"\"needle\" not found in document Untitled 1",
                                                   "\"needle\" not found in document Untitled 3"}));
    // Each document without a hit gets its own message naming it. The document with the hit
    // becomes the current tab, with the match selected.
    QCOMPARE(main->PageControl1->currentIndex(), 1);
    QCOMPARE(main->activeEditor()->SelectedText(), QStringLiteral("needle"));
    QCOMPARE(main->activeEditor()->SelStart(), 3);
    // A searched text goes to the front of the second page's list.
    QCOMPARE(dlg->ComboBox1->itemText(0), QStringLiteral("needle"));
}

void TestFindReplace::switchesSteerTheSearch_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("checked"); // the caption of the switch turned on after opening
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // In "TABLEs tables Table table".
    QTest::newRow("no switch") << "table" << "" << 0 << 0 << 5;
    // Text "TABLEs tables Table table": "TABLEs" 0–6, "tables" 7–13, "Table" 14–19, "table" 20–25.
    // Case-sensitively, the first "table" is the one inside "tables", at 7–12.
    QTest::newRow("case sensitive") << "table" << "&Case sensitive" << 0 << 7 << 12;
    QTest::newRow("whole words") << "table" << "&Whole words" << 0 << 14 << 19;
    // From caret 2, "TABLE" at 0 is already behind, and ignoring case the next hit is in "tables"
    // at 7–12.
    QTest::newRow("regular expression") << "t[a]ble" << "&Regular expressions" << 2 << 7 << 12;
    // Backwards from 13, the nearest match ending at or before 13 is the "table" inside "tables",
    // at 7–12.
    QTest::newRow("back") << "table" << "&Back" << 13 << 7 << 12;
}

// Runs the same row through the Find and the Replace dialog and expects the same selection from
// both.
void TestFindReplace::switchesSteerTheSearch()
{
    // Each dialog's OK searches with the switches as they stand in its own boxes.
    QFETCH(QString, pattern);
    QFETCH(QString, checked);
    QFETCH(int, caret);
    const QString text = QStringLiteral("TABLEs tables Table table");
    auto main = mainWithDocs({text});
    TSyntaxMemo* m = main->activeEditor();
    TEdFindDlg* find = findDialog(*main);
    TEdReplDlg* repl = replaceDialog(*main);
    repl->PromptBox->setChecked(true);
    // The replace dialog has prompting on, so it asks before replacing, and the test answers No.
    for (SearchDialogBase* dlg : std::initializer_list<SearchDialogBase*>{find, repl}) {
        // Opening with every option on must check every switch, including the Back direction
        // button.
        const SearchOptions all{true, true, true, true};
        dlg->Open(pattern, all, m);
        QVERIFY(dlg->CaseSensitiveBox->isChecked() && dlg->WholeWordsBox->isChecked()
                && dlg->RegExprBox->isChecked() && dlg->BackBtn->isChecked());
        dlg->reject();
        // Opening the hidden dialog again sets every switch from the options given.
        dlg->Open(pattern, {}, m);
        QCOMPARE(dlg->options(), SearchOptions());
        if (!checked.isEmpty()) {
            QAbstractButton* box = nullptr;
            // The switch is found by its caption, the way a user would see it, which covers both
            // check boxes and the Back radio button.
            for (QAbstractButton* b : dlg->findChildren<QAbstractButton*>()) {
                if (b->text() == checked)
                    box = b;
            }
            QVERIFY(box);
            box->setChecked(true);
        }
        // The selection is collapsed, so it never equals the pattern and the search starts at the
        // caret.
        m->SetSelection(caret, caret);
        if (dlg == repl) {
            repl->ReplHistoryBox->setEditText(QStringLiteral("x"));
            // Answering No leaves the document alone while the match stays selected, so the check
            // below applies to both dialogs.
            env->prompts.answer(Prompts::No);
        }
        dlg->OKBtn->click();
        QTEST(m->SelStart(), "start");
        QFETCH(int, end);
        QCOMPARE(m->SelStart() + m->SelLength(), end);
        dlg->reject();
    }
    // Find found its match without a word; Replace found the same one and was told No.
    QCOMPARE(env->prompts.messages(),
             QStringList{QStringLiteral("Replace this instance of \"") + pattern + QStringLiteral("\" with \"x\" ?")});
    // The replace dialog asked once, was refused, and changed nothing.
    QCOMPARE(m->Lines().text(), text);
}

void TestFindReplace::enterKeepsTheTextsCase()
{
    // Enter in a text box searches for the text as typed, even when the list
    // holds it in other letters.
    env->writeFile(QStringLiteral("data/tavrel/EdData.dat"), "[FindHistory]\r\nTABLE\r\n\r\n");
    auto main = mainWithDocs({QStringLiteral("TABLE table")});
    TSyntaxMemo* m = main->activeEditor();
    TEdReplDlg* repl = replaceDialog(*main);
    repl->PromptBox->setChecked(true);
    for (SearchDialogBase* dlg : std::initializer_list<SearchDialogBase*>{findDialog(*main), repl}) {
        // {true} turns on only case sensitivity, so the list's "TABLE" would not match the typed
        // "table".
        dlg->Open(QStringLiteral("table"), {true}, m);
        m->SetSelection(0, 0);
        if (dlg == repl) {
            repl->ReplHistoryBox->setEditText(QStringLiteral("x"));
            env->prompts.answer(Prompts::No);
        }
        // Return in the text box must search for the typed "table", not for the list entry "TABLE"
        // that differs only in case.
        QTest::keyClick(dlg->FindHistoryBox->lineEdit(), Qt::Key_Return);
        QCOMPARE(dlg->FindHistoryBox->currentText(), QStringLiteral("table"));
        // The hit is the lowercase "table" at 6–11, not "TABLE" at 0.
        QCOMPARE(m->SelStart(), 6);
        QCOMPARE(m->SelLength(), 5);
        dlg->reject();
    }
    QCOMPARE(env->prompts.messages(), QStringList{"Replace this instance of \"table\" with \"x\" ?"});
}

void TestFindReplace::replaceStepsPastExactly()
{
    // The Replace dialog compares the selection exactly: "aA" is not "AA",
    // so the selected occurrence is not passed over... it is searched from its end.
    auto main = mainWithDocs({QStringLiteral("aAaA")});
    TSyntaxMemo* m = main->activeEditor();
    TEdReplDlg* dlg = replaceDialog(*main);
    m->SetSelection(0, 2);
    // Ignoring case, "AA" differs from the selected "aA" only in case, yet the Replace dialog
    // compares the selection exactly.
    dlg->Open(QStringLiteral("AA"), {}, m);
    dlg->ReplHistoryBox->setEditText(QStringLiteral("x"));
    // Prompting is off at first opening, so this replaces without a question. The search starts at
    // the selection's end, 2, and replaces the "aA" at 2–4.
    dlg->OKBtnClick();
    QCOMPARE(m->Lines().text(), QStringLiteral("aAx"));

    // The same text selected is passed over: the next occurrence is handled.
    m->Lines().setText(QStringLiteral("abab"));
    m->SetSelection(0, 2);
    dlg->FindHistoryBox->setEditText(QStringLiteral("ab"));
    // An empty replacement is accepted by the single Replace, unlike Replace All, which refuses
    // it.
    dlg->ReplHistoryBox->setEditText(QString());
    // "ab" selected exactly is passed over, and the "ab" at 2–4 is removed, which leaves the caret
    // at 2.
    dlg->OKBtnClick();
    QCOMPARE(m->Lines().text(), QStringLiteral("ab"));
    QCOMPARE(m->SelStart(), 2);
    QVERIFY(env->prompts.asked.isEmpty());
}

void TestFindReplace::replacePrompting()
{
    auto main = mainWithDocs({QStringLiteral("cat cat")});
    TSyntaxMemo* m = main->activeEditor();
    TEdReplDlg* dlg = replaceDialog(*main);
    dlg->Open(QStringLiteral("cat"), {}, m);
    // Prompting is off when the dialog is first opened.
    QVERIFY(!dlg->PromptBox->isChecked());
    dlg->PromptBox->setChecked(true);
    dlg->ReplHistoryBox->setEditText(QStringLiteral("dog"));
    m->SetSelection(0, 0);
    // No keeps the text and leaves the found "cat" at 0–3 selected.
    env->prompts.answer(Prompts::No);
    dlg->OKBtnClick();
    QCOMPARE(m->Lines().text(), QStringLiteral("cat cat"));
    QCOMPARE(m->SelectedText(), QStringLiteral("cat"));
    // The selected "cat" now equals the search text and is passed over, so Yes replaces the second
    // one at 4–7.
    env->prompts.answer(Prompts::Yes);
    dlg->OKBtnClick();
    QCOMPARE(m->Lines().text(), QStringLiteral("cat dog"));
    QCOMPARE(env->prompts.messages(), (QStringList{"Replace this instance of \"cat\" with \"dog\" ?",
                                                   "Replace this instance of \"cat\" with \"dog\" ?"}));
    // Every question offers Yes, No and Cancel.
    QCOMPARE(env->prompts.asked.first().buttons, Prompts::Yes | Prompts::No | Prompts::Cancel);
    // The only "cat" left is behind the caret, so the next search misses.
    dlg->OKBtnClick();
    QCOMPARE(env->prompts.messages().last(), QStringLiteral("\"cat\" not found"));

    // Prompt on Replace keeps its state between openings.
    dlg->reject();
    dlg->Open(QStringLiteral("cat"), {}, m);
    QVERIFY(dlg->PromptBox->isChecked());
}

void TestFindReplace::replaceAllPrompting_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("asked");
    // One question per match; each answer decides only its own match.
    QTest::newRow("yes no yes") << QList<int>{Prompts::Yes, Prompts::No, Prompts::Yes} << "dog cat dog" << 3;
    // Cancel stops at the second match: the first replacement stays and the third match is never
    // asked about.
    QTest::newRow("cancel keeps earlier ones") << QList<int>{Prompts::Yes, Prompts::Cancel} << "dog cat cat" << 2;
    // Every answer is No, so the text stays as it was.
    QTest::newRow("no to all") << QList<int>{Prompts::No, Prompts::No, Prompts::No} << "cat cat cat" << 3;
}

void TestFindReplace::replaceAllPrompting()
{
    QFETCH(QList<int>, answers);
    auto main = mainWithDocs({QStringLiteral("cat cat cat")});
    TSyntaxMemo* m = main->activeEditor();
    TEdReplDlg* dlg = replaceDialog(*main);
    dlg->Open(QStringLiteral("cat"), {}, m);
    dlg->PromptBox->setChecked(true);
    dlg->ReplHistoryBox->setEditText(QStringLiteral("dog"));
    // Answers are queued in the order the questions will come.
    for (int a : answers)
        env->prompts.answer(Prompts::Button(a));
    dlg->ReplaceAllBtnClick();
    QTEST(m->Lines().text(), "expected");
    QTEST(int(env->prompts.asked.size()), "asked");
    // The prompt switch must be enabled once the run has ended, whether it finished or was
    // cancelled.
    QVERIFY(dlg->PromptBox->isEnabled());
    // When anything was replaced, a single Undo must take back every replacement of the run.
    if (m->undoKinds().size() > 1) {
        m->Undo();
        QCOMPARE(m->Lines().text(), QStringLiteral("cat cat cat"));
    }
}

void TestFindReplace::replaceAllIsOneUndoStep()
{
    auto main = mainWithDocs({QStringLiteral("ab\nab ab\nxab")});
    TSyntaxMemo* m = main->activeEditor();
    // Caret at 9 and direction Back: Replace All still covers the whole document from its start.
    m->SetSelection(9, 9);
    TEdReplDlg* dlg = replaceDialog(*main);
    // The replacement "ab-ab" holds the search text. The new text must not be searched again, or
    // the run would not end.
    dlg->Open(QStringLiteral("AB"), {}, m);
    // Back as direction still replaces from the start to the end.
    dlg->BackBtn->setChecked(true);
    dlg->ReplHistoryBox->setEditText(QStringLiteral("ab-ab"));
    dlg->ReplaceAllBtnClick();
    QCOMPARE(m->Lines().text(), QStringLiteral("ab-ab\nab-ab ab-ab\nxab-ab"));
    QVERIFY(env->prompts.asked.isEmpty());
    // The new text is 5 + 1 + 11 + 1 + 6 = 24 characters, and the caret ends after the last
    // replacement, at 24.
    QCOMPARE(m->SelStart(), 24);
    // One step for the run beside the one that set the text.
    QCOMPARE(m->undoKinds().size(), 2);
    // One Undo restores the whole text and leaves only the step made by setting the text.
    m->Undo();
    QCOMPARE(m->Lines().text(), QStringLiteral("ab\nab ab\nxab"));
    QCOMPARE(m->undoKinds().size(), 1);
}

void TestFindReplace::replaceAllRefusesEmptyTexts()
{
    auto main = mainWithDocs({QStringLiteral("abc")});
    TSyntaxMemo* m = main->activeEditor();
    TEdReplDlg* dlg = replaceDialog(*main);
    dlg->Open(QStringLiteral("b"), {}, m);
    // The search text "b" is set but the replacement is empty, and Replace All refuses it.
    dlg->ReplaceAllBtnClick(); // empty replacement
    dlg->FindHistoryBox->setEditText(QString());
    dlg->ReplHistoryBox->setEditText(QStringLiteral("x"));
    dlg->ReplaceAllBtnClick(); // empty search
    // The single Replace is refused too, because the search text is now empty.
    dlg->OKBtnClick();
    const QString refusal = QStringLiteral("Please enter some search criteria before trying to replace text!");
    QCOMPARE(env->prompts.messages(), (QStringList{refusal, refusal, refusal}));
    QCOMPARE(env->prompts.asked.first().kind, Prompts::Kind::Error);
    QCOMPARE(m->Lines().text(), QStringLiteral("abc"));
    QCOMPARE(m->undoKinds().size(), 1); // setting the text
    // Refused runs add nothing to the search list.
    QCOMPARE(dlg->FindHistoryBox->count(), 1); // only "b" from the opening
}

void TestFindReplace::replaceAllRegularExpression()
{
    auto main = mainWithDocs({QStringLiteral("x=1, y=22\nz=3")});
    TSyntaxMemo* m = main->activeEditor();
    TEdReplDlg* dlg = replaceDialog(*main);
    dlg->Open(QStringLiteral("(\\w)=(\\d+)"), {}, m);
    dlg->RegExprBox->setChecked(true);
    dlg->ReplHistoryBox->setEditText(QStringLiteral("\\2:\\1"));
    // Group references in the replacement swap each name and number, on both lines.
    dlg->ReplaceAllBtnClick();
    QCOMPARE(m->Lines().text(), QStringLiteral("1:x, 22:y\n3:z"));

    // Empty matches move on instead of repeating.
    m->Lines().setText(QStringLiteral("ab"));
    // "x*" matches empty text at 0, 1 and 2. After each empty match the search moves one character
    // on, giving "-a-b-".
    dlg->FindHistoryBox->setEditText(QStringLiteral("x*"));
    dlg->ReplHistoryBox->setEditText(QStringLiteral("-"));
    dlg->ReplaceAllBtnClick();
    QCOMPARE(m->Lines().text(), QStringLiteral("-a-b-"));
}

void TestFindReplace::twentyFiveSearchesWriteTwenty()
{
    auto main = mainWithDocs({QStringLiteral("text")});
    TEdReplDlg* dlg = replaceDialog(*main);
    dlg->Open(QString(), {}, main->activeEditor());
    dlg->ReplHistoryBox->setEditText(QStringLiteral("r"));
    // Each OK with a new text adds it to the list; none of these texts is found in "text".
    for (int i = 1; i <= 25; ++i) {
        dlg->FindHistoryBox->setEditText(QStringLiteral("w%1").arg(i));
        dlg->OKBtnClick();
    }
    // The open dialog holds all 25 texts.
    QCOMPARE(dlg->FindHistoryBox->count(), 25);
    dlg->reject();
    // After the dialog is closed, the file holds only the 20 newest texts, newest first (w25 to
    // w6), then the replace section.
    QByteArray expected = "[FindHistory]\r\n";
    for (int i = 25; i >= 6; --i)
        expected += "w" + QByteArray::number(i) + "\r\n";
    expected += "\r\n[ReplaceHistory]\r\nr\r\n\r\n";
    QCOMPARE(readFile(historyFile()), expected);
}

void TestFindReplace::findDialogKeepsFindInFilesList()
{
    env->writeFile(QStringLiteral("data/tavrel/EdData.dat"),
                   "[FindHistory]\r\nold\r\n\r\n[ReplaceHistory]\r\nr\r\n\r\n");
    auto main = mainWithDocs({QStringLiteral("new old")});
    TEdFindDlg* dlg = findDialog(*main);
    // Opening adds "new" to both lists, after "old" read from the file.
    dlg->Open(QStringLiteral("new"), {}, main->activeEditor());
    dlg->FindHistoryBox->setEditText(QStringLiteral("other"));
    // Searching from the first page puts "other" first in its list. The file does not hold it,
    // because the second page's list is written after it.
    dlg->OKBtnClick();
    QCOMPARE(dlg->FindHistoryBox->itemText(0), QStringLiteral("other"));
    dlg->reject();
    // The "Find in Files" list was written last; the section moved to the end.
    QCOMPARE(readFile(historyFile()), QByteArray("[ReplaceHistory]\r\nr\r\n\r\n[FindHistory]\r\nold\r\nnew\r\n\r\n"));
}

void TestFindReplace::closedTargetDocument()
{
    auto main = mainWithDocs({QStringLiteral("first"), QStringLiteral("second")});
    TEdFindDlg* find = findDialog(*main);
    TEdReplDlg* repl = replaceDialog(*main);
    find->Open(QStringLiteral("second"), {}, main->activeEditor());
    repl->Open(QStringLiteral("second"), {}, main->activeEditor());
    // Closing tab 1 takes away the document both dialogs were opened on.
    main->CloseTab(1);
    QCOMPARE(main->PageControl1->count(), 1);
    // Find falls back to the remaining active document, where "second" does not occur, and then
    // targets that document.
    find->OKBtnClick();
    QCOMPARE(env->prompts.messages(), QStringList{"\"second\" not found"});
    QCOMPARE(find->target(), main->activeEditor());
    repl->ReplHistoryBox->setEditText(QStringLiteral("x"));
    repl->FindHistoryBox->setEditText(QStringLiteral("first"));
    // Replace All likewise works on the remaining document and turns "first" into "x".
    repl->ReplaceAllBtnClick();
    QCOMPARE(main->activeEditor()->Lines().text(), QStringLiteral("x"));
    main->CloseTab(0);
    // With no tabs left, OK neither searches nor asks, so the prompt count stays at 1.
    find->OKBtnClick(); // no document at all: nothing happens
    find->reject();
    repl->reject();
    QCOMPARE(env->prompts.asked.size(), 1);
}

void TestFindReplace::unwritableHistoryToldOnce()
{
    // A folder where the file should be: it can be neither read nor replaced.
    QVERIFY(QDir().mkpath(historyFile()));
    // The directory created at the history file's path can be neither read as a file nor replaced.
    auto main = mainWithDocs({QStringLiteral("abc")});
    TEdFindDlg* find = findDialog(*main);
    TEdReplDlg* repl = replaceDialog(*main);
    find->Open(QStringLiteral("b"), {}, main->activeEditor());
    find->OKBtnClick();
    QCOMPARE(main->activeEditor()->SelectedText(), QStringLiteral("b"));
    find->reject();
    repl->Open(QStringLiteral("c"), {}, main->activeEditor());
    repl->ReplHistoryBox->setEditText(QStringLiteral("d"));
    // Searching and replacing still work on the document.
    repl->ReplaceAllBtnClick();
    repl->reject();
    QCOMPARE(main->activeEditor()->Lines().text(), QStringLiteral("abd"));
    // Told once, when the file would have been read: it is neither read nor replaced.
    QCOMPARE(env->prompts.asked.size(), 1);
    QCOMPARE(env->prompts.asked.first().kind, Prompts::Kind::Warning);
    QVERIFY(env->prompts.asked.first().text.startsWith(
        QStringLiteral("The find and replace history in ") + historyFile() + QStringLiteral(" was not read: ")));
    // Neither dialog's close replaces the directory, and no further warning is shown.
    QVERIFY(QFileInfo(historyFile()).isDir());
    // Within the run the lists still hold what was searched.
    find->Open(QString(), {}, main->activeEditor());
    // The search list still holds "b" in memory for the rest of the run.
    QCOMPARE(find->FindHistoryBox->itemText(0), QStringLiteral("b"));
}

void TestFindReplace::historyLinesDecodeOnTheirOwn_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("finds");
    // One line in Windows-1252 leaves the UTF-8 lines around it as they are.
    QTest::newRow("one line not UTF-8") << QByteArray("[FindHistory]\r\n\xc3\xa9t\xc3\xa9\r\ncaf\xe9\r\n\r\n")
                                        << QStringList{QStringLiteral("\u00e9t\u00e9"), QStringLiteral("caf\u00e9")};
    // A UTF-8 byte order mark at the file's start is dropped before the header is matched.
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[FindHistory]\r\nx\r\n\r\n") << QStringList{"x"};
    // Only the file's own mark goes: an entry that starts with U+FEFF keeps it.
    QTest::newRow("entry starting with U+FEFF") << QByteArray("\xef\xbb\xbf[FindHistory]\r\n\xef\xbb\xbfx\r\n\r\n")
                                                << QStringList{QStringLiteral("\ufeffx")};
    // Half a surrogate pair reads as U+FFFD, as it will be written; a whole pair stays.
    // A first line that starts with U+FEFF is not the file's mark.
    QTest::newRow("first line starting with U+FEFF")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbf[FindHistory]\r\n[FindHistory]\r\nx\r\n\r\n") << QStringList{"x"};
    QTest::newRow("UTF-16, lone surrogates")
        << QByteArray("\xff\xfe[\0F\0i\0n\0d\0H\0i\0s\0t\0o\0r\0y\0]\0\n\0\x00\xd8x\0\n\0\x3d\xd8\x00\xde\x00\xdc\n\0", 44)
        << QStringList{QStringLiteral("\ufffdx"), QStringLiteral("\U0001F600\ufffd")};
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xff\xfe[\0F\0i\0n\0d\0H\0i\0s\0t\0o\0r\0y\0]\0\n\0\xe9\0\n\0", 34)
                                          << QStringList{QStringLiteral("\u00e9")};
}

// Checks the bytes three ways: the find section read from them, a format and parse round trip, and
// a write of another section through TEdPersistent.
void TestFindReplace::historyLinesDecodeOnTheirOwn()
{
    QFETCH(QByteArray, bytes);
    // The find entries come straight from the prepared bytes.
    QTEST(history::readSection(history::parseLines(bytes), history::FindHeader), "finds");
    // Formatted and read again, the lines come back as they were.
    const QStringList lines = history::parseLines(bytes);
    // formatLines then parseLines must give back the same line list.
    QCOMPARE(history::parseLines(history::formatLines(lines)), lines);
    // Written back, every line keeps its characters.
    env->writeFile(QStringLiteral("data/tavrel/EdData.dat"), bytes);
    TEdPersistent file(historyFile());
    // Writing the replace section rewrites the file, so the find section read below is the
    // rewritten one.
    QVERIFY(file.writeSection(history::ReplaceHeader, {QStringLiteral("r")}));
    // The rewritten file must still yield the same find entries.
    QTEST(history::readSection(history::parseLines(readFile(historyFile())), history::FindHeader), "finds");
}

void TestFindReplace::startReadsNoHistory()
{
    // A start neither reads nor creates the history: the dialogs read it when first shown.
    auto main = mainWithDocs({QStringLiteral("abc")});
    // Both dialogs exist right after the form is made.
    QVERIFY(findDialog(*main) && replaceDialog(*main));
    QVERIFY(!QFileInfo::exists(historyFile()));
    // The first Open reads the history and creates the file.
    findDialog(*main)->Open(QStringLiteral("b"), {}, main->activeEditor());
    QVERIFY(QFileInfo::exists(historyFile()));
}

void TestFindReplace::oversizedHistoryIsKept()
{
    // Far larger than any history: refused with a message, and never replaced.
    QByteArray big = "[FindHistory]\r\nfirst\r\n\r\n[ReplaceHistory]\r\n";
    // Appends 1000-byte lines until the file is larger than TEdPersistent::MaxBytes, so the file
    // is just over the limit.
    while (big.size() <= TEdPersistent::MaxBytes)
        big += QByteArray(1000, 'r') + "\r\n";
    env->writeFile(QStringLiteral("data/tavrel/EdData.dat"), big);
    auto main = mainWithDocs({QStringLiteral("abc")});
    TEdFindDlg* find = findDialog(*main);
    TEdReplDlg* repl = replaceDialog(*main);
    // The history is refused, so the list holds only the text the dialog was opened with.
    find->Open(QStringLiteral("b"), {}, main->activeEditor());
    QCOMPARE(find->FindHistoryBox->count(), 1); // only the opening text
    find->OKBtnClick();
    find->reject();
    repl->Open(QStringLiteral("b"), {}, main->activeEditor());
    repl->reject();
    // Only one warning, although both dialogs were opened and closed.
    QCOMPARE(env->prompts.asked.size(), 1);
    QCOMPARE(env->prompts.asked.first().kind, Prompts::Kind::Warning);
    QVERIFY(env->prompts.asked.first().text.startsWith(QStringLiteral("The find and replace history in ") + historyFile()
                                                       + QStringLiteral(" was not read: the file is larger than 4 MB")));
    // The refused file is left byte for byte as it was written.
    QVERIFY(readFile(historyFile()) == big);
    // The run keeps its lists.
    find->Open(QString(), {}, main->activeEditor());
    QCOMPARE(find->FindHistoryBox->itemText(0), QStringLiteral("b"));
}

void TestFindReplace::replaceAllAcrossLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("crlf");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("replaced");
    // Matches that cross a line break after others on the same line.
    QTest::newRow("blanks and breaks") << "<p>one  two\nthree</p>\n<p>four</p>\n" << false << "\\s+" << " "
                                       << "<p>one two three</p> <p>four</p> " << 4;
    // ",\s*" takes each comma with the spaces or line break after it: two matches.
    QTest::newRow("comma and break") << "x, y,\nz" << false << ",\\s*" << ";" << "x;y;z" << 2;
    // The same text with CR LF breaks gives the same result: "\s+" takes a CR LF as one run.
    QTest::newRow("blanks and breaks, CR LF") << "<p>one  two\r\nthree</p>\r\n<p>four</p>\r\n" << true << "\\s+" << " "
                                              << "<p>one two three</p> <p>four</p> " << 4;
    // The match "b\nc" contains the line break, and the two lines become one.
    QTest::newRow("break inside the last match") << "a b\nc d" << false << "b\\nc" << "-" << "a - d" << 1;
    // "\n" in the replacement expands to a line break, which adds lines.
    QTest::newRow("replacement with breaks") << "a,b\nc,d" << false << "," << "\\n" << "a\nb\nc\nd" << 2;
    // In a CR LF document an inserted line break is written as CR LF.
    QTest::newRow("replacement with breaks, CR LF") << "a,b\r\nc" << true << "," << "\\n" << "a\r\nb\r\nc" << 1;
    // A CR alone takes its whole CR LF: replaced, not kept beside an insertion.
    QTest::newRow("CR in a CR LF document") << "a\r\nb\r\n" << true << "\\r" << "X" << "aXbX" << 2;
    // Removing the LF removes the whole CR LF, with no CR left behind.
    QTest::newRow("LF in a CR LF document") << "a\r\nb" << true << "\\n" << "" << "ab" << 1;
    // "^" matches empty text at the start of each line, so ">" is inserted twice.
    QTest::newRow("empty matches") << "ab\ncd" << false << "^" << ">" << ">ab\n>cd" << 2;
}

// Uses a bare editor with no main form, and calls replaceAll directly with a case-sensitive
// regular expression.
void TestFindReplace::replaceAllAcrossLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(bool, crlf);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    TSyntaxMemo memo;
    // The line break mode is set before the text, so setText stores the text in that mode.
    memo.setLineBreak(crlf ? platform::LineBreak::CRLF : platform::LineBreak::LF);
    memo.Lines().setText(text);
    // Reading the text back unchanged shows the row's breaks match the chosen mode.
    QCOMPARE(memo.Lines().text(), text);
    const ReplaceOutcome outcome = replaceAll(memo, pattern, replacement, opts(true, false, true));
    QTEST(memo.Lines().text(), "expected");
    QTEST(outcome.replaced, "replaced");
    // No progress object stops these runs, so each ends Finished.
    QCOMPARE(outcome.end, ReplaceEnd::Finished);
    // One Undo must take back all replacements of the run.
    memo.Undo();
    QCOMPARE(memo.Lines().text(), text);
}

// Random lines and patterns: the editor's text after Replace All must be the
// text rebuilt from the matches by plain concatenation.
void TestFindReplace::replaceAllSameAsRebuiltText()
{
    // "\U00010400" is a surrogate pair, so matches and replacements next to it must not split the
    // pair.
    const QStringList pieces = {"a", "b", " ", "  ", "\n", "\r\n", "ab", "\u00e9", "\U00010400", ",", "x"};
    // Contains patterns that match empty text ("^", "$", "\s*$") and patterns that match line
    // breaks.
    const QStringList patterns = {"\\s+", "a", "b\\s*", ",\\s*a?", "\\n", "\\r", "^", "$", "[ab]+", "\\s*$", "\u00e9|\\s"};
    const QStringList replacements = {"", "-", "\\n", "[\\0]", "\u00e9\u00e9"};
    // A fixed seed makes the 200 rounds the same in every run, so a failure can be reproduced.
    QRandomGenerator random(2026);
    for (int round = 0; round < 200; ++round) {
        QString text;
        // Joins 0 to 29 random pieces; bounded's upper limit is exclusive.
        for (int i = int(random.bounded(0, 30)); i > 0; --i)
            text += pieces[random.bounded(int(pieces.size()))];
        const bool crlf = random.bounded(2) == 1;
        const QString pattern = patterns[random.bounded(int(patterns.size()))];
        const QString replacement = replacements[random.bounded(int(replacements.size()))];
        TSyntaxMemo memo;
        memo.setLineBreak(crlf ? platform::LineBreak::CRLF : platform::LineBreak::LF);
        memo.Lines().setText(text);
        // The text is taken in the editor's own line break form, which is the form the search runs
        // on.
        const QString before = memo.Lines().text();
        const qsizetype stepsBefore = memo.undoKinds().size();
        // The expected result is built from the same matches the searcher finds in that text,
        // joined by plain concatenation.
        const AllMatches all = TextSearcher(pattern, opts(true, false, true)).findAll(before, 0);
        QString rebuilt;
        // at is the end of the previous match, so the text between matches is copied unchanged.
        qsizetype at = 0;
        for (const TextMatch& m : all.matches) {
            rebuilt += before.mid(at, m.start - at) + expandReplacement(replacement, m);
            at = m.end;
        }
        // Keeps the text after the last match, or the whole text when there is no match.
        rebuilt += before.mid(at);
        const ReplaceOutcome outcome = replaceAll(memo, pattern, replacement, opts(true, false, true));
        // Percent-encoding makes CRs, LFs and non-ASCII characters readable in a failure message.
        const QString context = QStringLiteral("text %1, pattern %2, replacement %3")
                                    .arg(QString::fromLatin1(before.toUtf8().toPercentEncoding()), pattern, replacement);
        // The rebuilt text may hold bare LFs from "\n" replacements, so it is converted to the
        // editor's break mode before comparing.
        QVERIFY2(memo.Lines().text() == platform::convertLineBreaks(rebuilt, memo.lineBreak()), qPrintable(context));
        // Every match found must be counted as replaced.
        QVERIFY2(outcome.replaced == all.matches.size(), qPrintable(context));
        // One undo step when the text changed; when every match was replaced
        // by the same text there may be none (then Undo would take back the
        // setText above).
        const qsizetype steps = memo.undoKinds().size() - stepsBefore;
        // Either the run added exactly one undo step, or it added none and the text is unchanged.
        QVERIFY2(steps == 1 || (steps == 0 && memo.Lines().text() == before), qPrintable(context));
        if (steps == 1)
            memo.Undo();
        QVERIFY2(memo.Lines().text() == before, qPrintable(context));
    }
}

void TestFindReplace::replaceAllProgress_data()
{
    // "a" in four lines: the search asks five times (before each match and
    // at the end), the changes three times (between the four lines).
    QTest::addColumn<int>("stopAt");
    // When true, the tab is closed at step stopAt instead of the run being told to stop.
    QTest::addColumn<bool>("closeThere");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("end");
    // Steps 1–5 are search steps and 6–8 are replace steps; with no stop, all four "a" become "b".
    QTest::newRow("runs through") << -1 << false << "b\nb\nb\nb" << int(ReplaceEnd::Finished);
    // Stopping during the search, at step 3, replaces nothing.
    QTest::newRow("cancelled while searching") << 3 << false << "a\na\na\na" << int(ReplaceEnd::Cancelled);
    QTest::newRow("cancelled while replacing") << 7 << false << "b\nb\na\na" << int(ReplaceEnd::Cancelled);
    // Closing the tab at a search step ends the run as TargetClosed.
    QTest::newRow("closed while searching") << 2 << true << "" << int(ReplaceEnd::TargetClosed);
    // Closing the tab at a replace step also ends the run as TargetClosed, instead of writing into
    // the closed document.
    QTest::newRow("closed while replacing") << 6 << true << "" << int(ReplaceEnd::TargetClosed);
}

void TestFindReplace::replaceAllProgress()
{
    QFETCH(int, stopAt);
    QFETCH(bool, closeThere);
    ScriptedProgress progress;
    // Installs the recording progress for this run only; it is removed right after replaceAll.
    platform::Progress::install(&progress);
    auto main = mainWithDocs({QStringLiteral("a\na\na\na")});
    TSyntaxMemo* memo = main->activeEditor();
    // With closeThere, advance never returns false (stopAt stays -1), so only the closed tab can
    // end the run.
    if (closeThere) {
        progress.actAt = stopAt;
        progress.meanwhile = [&] { main->CloseTab(0); };
    } else {
        progress.stopAt = stopAt;
    }
    const ReplaceOutcome outcome = replaceAll(*memo, QStringLiteral("a"), QStringLiteral("b"), opts(true));
    // Removed before the checks, so a failing check cannot leave a pointer to this stack object
    // installed.
    platform::Progress::install(nullptr);
    QFETCH(int, end);
    QCOMPARE(int(outcome.end), end);
    QCOMPARE(progress.begun, QStringList{"Replace All"});
    // end is called once whether the run finished, was cancelled or lost its target.
    QCOMPARE(progress.ended, 1);
    // Reported positions never go back and never pass the total given to begin.
    QVERIFY(std::is_sorted(progress.steps.begin(), progress.steps.end()));
    QVERIFY(progress.steps.last() <= progress.total);
    // memo belonged to the closed tab, so the test stops before using it.
    if (closeThere) {
        QCOMPARE(main->PageControl1->count(), 0);
        return;
    }
    QTEST(memo->Lines().text(), "expected");
    // A run stopped half way is still one undo step.
    if (memo->Lines().text() != QStringLiteral("a\na\na\na")) {
        memo->Undo();
        QCOMPARE(memo->Lines().text(), QStringLiteral("a\na\na\na"));
    }
    // Whether undone or never changed, only the step made by setting the text remains.
    QCOMPARE(memo->undoKinds().size(), 1);
}

void TestFindReplace::questionWhileDocumentChanges_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("close");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("messages");
    const QString question = QStringLiteral("Replace this instance of \"cat\" with \"dog\" ?");
    // The change comes at the second question: the first "cat" is already "dog" and is kept, and
    // the run stops after "ZZ " is inserted.
    QTest::newRow("Replace All, changed") << true << false << "ZZ dog cat cat"
                                          << QStringList{question, question, "Replace All stopped: the document was changed meanwhile."};
    // When the tab is closed at the second question, no further message follows.
    QTest::newRow("Replace All, closed") << true << true << "" << QStringList{question, question};
    // The single Replace is asked once; the change comes at that question, so nothing is replaced.
    QTest::newRow("Replace, changed") << false << false << "ZZ cat cat cat"
                                      << QStringList{question, "Replace stopped: the document was changed meanwhile."};
    // Closed during its one question, the single Replace ends without a message.
    QTest::newRow("Replace, closed") << false << true << "" << QStringList{question};
}

void TestFindReplace::questionWhileDocumentChanges()
{
    // The question runs the event loop: something else may change or close
    // the document meanwhile. The run stops there and touches nothing more.
    QFETCH(bool, all);
    QFETCH(bool, close);
    // Replaces env's prompts for this test, so meanwhile can act at the chosen question.
    ActingPrompts prompts;
    Prompts::install(&prompts);
    auto main = mainWithDocs({QStringLiteral("first"), QStringLiteral("cat cat cat")});
    TSyntaxMemo* memo = main->activeEditor();
    TEdReplDlg* dlg = replaceDialog(*main);
    dlg->Open(QStringLiteral("cat"), {}, memo);
    dlg->PromptBox->setChecked(true);
    dlg->ReplHistoryBox->setEditText(QStringLiteral("dog"));
    memo->SetSelection(0, 0);
    // Replace All acts at the second question, to show that earlier replacements are kept; the
    // single Replace has only one question.
    prompts.at = all ? 2 : 1;
    // Either closes the document being replaced or inserts "ZZ " at its start, which shifts every
    // later match.
    prompts.meanwhile = [&] {
        if (close) {
            main->CloseTab(1);
        } else {
            memo->SetSelection(0, 0);
            memo->ReplaceSelection(QStringLiteral("ZZ "));
        }
    };
    // Three Yes answers are queued; the run stops before using all of them.
    for (int i = 0; i < 3; ++i)
        prompts.answer(Prompts::Yes);
    if (all)
        dlg->ReplaceAllBtnClick();
    else
        dlg->OKBtnClick();
    // Reinstalls env's prompts before the checks. ActingPrompts lives on the stack and must not
    // stay installed after the test.
    Prompts::install(&env->prompts);
    QTEST(prompts.messages(), "messages");
    // The prompt switch is enabled after a stopped run as well.
    QVERIFY(dlg->PromptBox->isEnabled());
    // When closed, only the "first" document remains, and it is untouched.
    if (close) {
        QCOMPARE(main->PageControl1->count(), 1);
        QCOMPARE(main->activeEditor()->Lines().text(), QStringLiteral("first"));
        return;
    }
    QTEST(memo->Lines().text(), "expected");
}

void TestFindReplace::tooComplexIsSaid()
{
    // Runaway backtracking: the engine gives up, and the user is told so
    // instead of "not found"; Replace All replaces nothing.
    const QString text = QString(40, u'a') + QStringLiteral("c b");
    // Forty "a" followed by "c b": "(a+)+b" fails after every split of the "a" run, so the engine
    // gives up.
    auto main = mainWithDocs({text});
    TSyntaxMemo* memo = main->activeEditor();
    const QString pattern = QStringLiteral("(a+)+b");
    const QString said = QStringLiteral("The regular expression \"(a+)+b\" is too complex for this text: the search gave up.");
    TEdFindDlg* find = findDialog(*main);
    find->Open(pattern, opts(true, false, true), memo);
    // Find shows the give-up message instead of "not found".
    find->OKBtnClick();
    TEdReplDlg* repl = replaceDialog(*main);
    repl->Open(pattern, opts(true, false, true), memo);
    repl->ReplHistoryBox->setEditText(QStringLiteral("x"));
    // Replace, Replace All without prompting, and Replace All with prompting each say it once
    // more, for four messages in all.
    repl->OKBtnClick();
    repl->ReplaceAllBtnClick();
    repl->PromptBox->setChecked(true);
    repl->ReplaceAllBtnClick();
    // Every attempt is reported, and the text is left unchanged.
    QCOMPARE(env->prompts.messages(), (QStringList{said, said, said, said}));
    QCOMPARE(env->prompts.asked.first().kind, Prompts::Kind::Error);
    QCOMPARE(memo->Lines().text(), text);
    // The same text searched in several documents names the document.
    env->prompts.asked.clear();
    // Searching all open documents names the document in the give-up message.
    find->PageControl->setCurrentIndex(1);
    find->ComboBox1->setEditText(pattern);
    find->OKBtnClick();
    QCOMPARE(env->prompts.messages(),
             QStringList{"The regular expression \"(a+)+b\" is too complex for the text of document Untitled 1: the search gave up."});
}

// Creates the application object that the widgets need and runs every test slot; the .moc include
// compiles the Q_OBJECT test class declared in this file.
QTEST_MAIN(TestFindReplace)
#include "tst_findreplace.moc"
