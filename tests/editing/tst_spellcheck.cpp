// The spelling check over a document: corrections, stops, engine failures and
// the summary, with a scripted engine and decider; then real Hunspell on a
// small dictionary, the dialog, and the command on the main window.
#include "app/Extensions.h"
#include "app/TMainForm.h"
#include "editing/HunspellSpellEngine.h"
#include "editing/SpellCheck.h"
#include "editing/SpellCommands.h"
#include "editing/SpellDecider.h"
#include "editing/SpellEngine.h"
#include "editing/SpellLanguages.h"
#include "editing/SpellSetup.h"
#include "editing/TSpellDialog.h"
#include "platform/Registry.h"
#include "platform/TSyntaxMemo.h"
#include "support/TestEnvironment.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>
#include <QSet>

using platform::Prompts;
using platform::TSyntaxMemo;
using Action = SpellDecision::Action;

namespace {

class FakeEngine : public SpellEngine {
public:
    // Words isKnown accepts; a successful add also inserts here.
    QSet<QString> known;
    // Suggestions per misspelled word; a word without an entry gets an empty list.
    QHash<QString, QStringList> offered;
    // False makes hasDictionary report none, which engineFailures and emptyDocument use.
    bool dictionary = true;
    // False makes every add fail without recording the word, the second engineFailures row.
    bool addWorks = true;
    QStringList added;

    bool hasDictionary() const override { return dictionary; }
    bool isKnown(const QString& word) override { return known.contains(word); }
    QStringList suggestions(const QString& word) override { return offered.value(word); }
    // A successful add records the word and makes it known, so later uses in the same run are no
    // longer put to the decider. The second "bob" in correctionsAndSummary relies on this.
    bool addToUserDictionary(const QString& word) override
    {
        if (!addWorks)
            return false;
        added << word;
        known.insert(word);
        return true;
    }
};

// Answers from a queue and keeps what it was asked; an empty queue fails the test.
class ScriptedDecider : public SpellDecider {
public:
    // Answers taken from the front, one per question.
    QList<SpellDecision> script;
    // Every query in the order asked, kept even when the script has run out.
    QList<SpellQuery> asked;

    SpellDecision decide(const SpellQuery& query) override
    {
        asked << query;
        if (script.isEmpty()) {
            qWarning("unexpected question about %s", qPrintable(query.word));
            // Answering Cancel ends the run instead of letting it go on with no answers.
            return {Action::Cancel, {}};
        }
        return script.takeFirst();
    }
    // Lets a test compare the whole sequence of questions in one check.
    QStringList askedWords() const
    {
        QStringList words;
        for (const SpellQuery& q : asked)
            words << q.word;
        return words;
    }
};

// Current-user key where the tests write the per-language "True"/"False" switches that
// SetUpSpellChecker reads.
const QString SpellKey = QStringLiteral("\\Software\\Halvorin\\Tavrel Edit\\Configuration\\Spell");

// A tiny American dictionary in the test's own data folder, and no other.
void writeFixtureDictionary(TestEnvironment& env)
{
    // The SFX S rule appends "s" to any word flagged /S, so "world/S" also accepts "worlds". The
    // .dic begins with its entry count, 6, matching the six words.
    env.writeFile("data/hunspell/en_US.aff", "SET UTF-8\nTRY esianrtolcdugmphbyfvkwz'\n\nSFX S Y 1\nSFX S 0 s .\n");
    env.writeFile("data/hunspell/en_US.dic", "6\nhello\nworld/S\nspelling\nthe\nis\ncheck\n");
}

} // namespace

class TestSpellCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void correctionsAndSummary();
    void stopKeepsEarlierLines();
    void wordsWithCharacterReferences();
    void engineFailures_data();
    void engineFailures();
    void emptyDocument();
    void markupNeverOffered();
    void oneUndoStep();
    void hunspellEngine();
    void noLanguageChosenYet();
    void userDictionaryKept();
    void dialogAnswers();
    void commandOnMainWindow();

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TSyntaxMemo> memo;
    // Saved in init and written back in cleanup, because init replaces both variables for every
    // test.
    QByteArray oldDataDirs, oldDicPath;
};

void TestSpellCheck::init()
{
    env = std::make_unique<TestEnvironment>();
    oldDataDirs = qgetenv("XDG_DATA_DIRS");
    oldDicPath = qgetenv("DICPATH");
    // Points the data directories at a path in the test environment that no test fills, and drops
    // DICPATH. Dictionary lookup then sees only what a test writes under its own data folder.
    qputenv("XDG_DATA_DIRS", env->path("nothing").toUtf8());
    qunsetenv("DICPATH");
    memo = std::make_unique<TSyntaxMemo>();
}

void TestSpellCheck::cleanup()
{
    // The decider factory is cleared here so the one set in commandOnMainWindow does not reach
    // later tests.
    memo.reset();
    setSpellDeciderFactory({});
    qputenv("XDG_DATA_DIRS", oldDataDirs);
    qputenv("DICPATH", oldDicPath);
    env.reset();
}

void TestSpellCheck::correctionsAndSummary()
{
    memo->Lines().setText(QStringLiteral("teh cat sat\nteh dgo ran\nmy dgo and teh cat\nbob met bob"));
    FakeEngine engine;
    engine.known = {"cat", "sat", "ran", "my", "and", "met"};
    engine.offered = {{"teh", {"the", "ten"}}};
    ScriptedDecider decider;
    decider.script = {
        {Action::ChangeAll, "the"}, // line 1: every later "teh" changes without a question
        {Action::Change, "dog"},    // line 2: only this "dgo"
        {Action::IgnoreAll, {}},    // line 3: "dgo" asked again, then ignored for good
        {Action::Add, {}},          // line 4: "bob" added; its second use is known
    };
    const SpellRun run = checkSpelling(*memo, engine, decider);

    QCOMPARE(memo->Lines().text(), QStringLiteral("the cat sat\nthe dog ran\nmy dgo and the cat\nbob met bob"));
    QCOMPARE(decider.askedWords(), (QStringList{"teh", "dgo", "dgo", "bob"}));
    QCOMPARE(decider.asked.first().suggestions, (QStringList{"the", "ten"}));
    // The context is the whole line, and start is the offset of "dgo" in it.
    QCOMPARE(decider.asked.at(2).context, QStringLiteral("my dgo and teh cat"));
    QCOMPARE(decider.asked.at(2).start, 3);
    QCOMPARE(engine.added, QStringList{"bob"});
    QVERIFY(run.completed);
    QCOMPARE(run.wordsChecked, 14);
    QCOMPARE(run.wordsChanged, 4);
    QCOMPARE(env->prompts.messages(), QStringList{"14 words checked; 4 words changed"});
    QCOMPARE(env->prompts.asked.first().kind, Prompts::Kind::Information);
}

// Ten lines "line wrngb" to "line wrngk" (u'a' + i for i 1..10), each with its own unknown word.
// The fifth line is then replaced so it holds two.
void TestSpellCheck::stopKeepsEarlierLines()
{
    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("line wrng%1").arg(QChar(u'a' + i));
    memo->Lines().setText(lines.join(QLatin1Char('\n')));
    FakeEngine engine;
    engine.known = {"line", "right"};
    ScriptedDecider decider;
    for (int i = 0; i < 4; ++i)
        decider.script << SpellDecision{Action::Change, "right"};
    // The fifth line: one correction, then a stop, which drops that line's change.
    memo->Lines().set(4, QStringLiteral("line wrngf wrngg"));
    decider.script << SpellDecision{Action::Change, "right"} << SpellDecision{Action::Cancel, {}};

    const SpellRun run = checkSpelling(*memo, engine, decider);
    QVERIFY(!run.completed);
    QCOMPARE(memo->Lines().text(),
             QStringLiteral("line right\nline right\nline right\nline right\nline wrngf wrngg\n"
                            "line wrngg\nline wrngh\nline wrngi\nline wrngj\nline wrngk"));
    QCOMPARE(env->prompts.asked.size(), 0); // a stop shows no summary
}

// Words are judged by their decoded letters, while changes are written back in the line's
// reference style. Start 16 = 3 for "<P>" + 12 for "caf&eacute;s" after the ChangeAll + 1 space,
// so offsets follow the line with earlier changes applied. The length 10 counts the raw
// "na&iuml;ve". Changes: both cafés and the résumé, giving 3.
void TestSpellCheck::wordsWithCharacterReferences()
{
    // As the Special Characters palette writes them.
    memo->Lines().setText(QStringLiteral("<P>caf&eacute; na&iuml;ve r&eacute;sum&eacute; caf&eacute;</P>\n"
                                         "vis-&agrave;-vis cr&#232;me"));
    FakeEngine engine;
    // "crème" is matched through the decoded "cr&#232;me", and "vis" covers both halves split by
    // the hyphens.
    engine.known = {"vis", "crème"};
    engine.offered = {{"café", {"cafés"}}};
    ScriptedDecider decider;
    decider.script = {
        {Action::ChangeAll, "cafés"}, // both uses, each in its own form
        {Action::Add, {}},            // "naïve" as it reads
        {Action::Change, "resumé"},   // a letter the word did not write as a reference
        {Action::Ignore, {}},         // "à"
    };
    const SpellRun run = checkSpelling(*memo, engine, decider);
    QCOMPARE(decider.askedWords(), (QStringList{"café", "naïve", "résumé", "à"}));
    QCOMPARE(decider.asked.first().suggestions, QStringList{"cafés"});
    QCOMPARE(decider.asked.at(1).start, 16);
    QCOMPARE(decider.asked.at(1).length, 10); // "na&iuml;ve" as the line holds it
    QCOMPARE(engine.added, QStringList{"naïve"});
    QCOMPARE(memo->Lines().text(), QStringLiteral("<P>caf&eacute;s na&iuml;ve resum&eacute; caf&eacute;s</P>\n"
                                                  "vis-&agrave;-vis cr&#232;me"));
    QVERIFY(run.completed);
    QCOMPARE(run.wordsChanged, 3);
}

// Each row pairs an engine failure with its error message and the text left behind.
void TestSpellCheck::engineFailures_data()
{
    QTest::addColumn<bool>("dictionary");
    QTest::addColumn<bool>("addWorks");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    // No dictionary: the run stops before any question, so "mistake" stays.
    QTest::newRow("no dictionary") << false << true << "SSCE error -2" << "mistake\nsecond line";
    QTest::newRow("user dictionary not writable")
        << true << false << "SSCE error -7" << "fixed\nsecond line";
}

void TestSpellCheck::engineFailures()
{
    QFETCH(bool, dictionary);
    QFETCH(bool, addWorks);
    QFETCH(QString, message);
    QFETCH(QString, expected);
    memo->Lines().setText(QStringLiteral("mistake\nsecond line"));
    FakeEngine engine;
    engine.dictionary = dictionary;
    engine.addWorks = addWorks;
    ScriptedDecider decider;
    decider.script = {{Action::Change, "fixed"}, {Action::Add, {}}};
    const SpellRun run = checkSpelling(*memo, engine, decider);
    QVERIFY(!run.completed);
    QCOMPARE(memo->Lines().text(), expected);
    QCOMPARE(env->prompts.messages(), QStringList{message});
    QCOMPARE(env->prompts.asked.first().kind, Prompts::Kind::Error);
}

// With no words there is nothing to look up. A missing dictionary then still gives a completed
// run, a zero summary and an unmodified memo.
void TestSpellCheck::emptyDocument()
{
    FakeEngine engine;
    engine.dictionary = false; // nothing to check needs no dictionary
    ScriptedDecider decider;
    const SpellRun run = checkSpelling(*memo, engine, decider);
    QVERIFY(run.completed);
    QCOMPARE(env->prompts.messages(), QStringList{"0 words checked; 0 words changed"});
    QVERIFY(decider.asked.isEmpty());
    QVERIFY(!memo->Modified());
}

// Only text between tags counts as words. Tag names, attribute values (even across lines), style
// and script contents, comments spanning lines and references that are not letters are never shown
// to the engine. So 3 questions and 3 words checked.
void TestSpellCheck::markupNeverOffered()
{
    memo->Lines().setText(QStringLiteral(
        "<HTML><HEAD><TITLE>Tittle</TITLE>\n"
        "<STYLE TYPE=\"text/css\">BODY { backgrnd: wite }</STYLE>\n"
        "<SCRIPT>var qqq = \"zzz\";\n</SCRIPT></HEAD>\n"
        "<BODY BGCOLOR=\"#FFFFFF\" ONLOAD='initt()'><!-- a nnote\n spanning --> Wrold &nbsp;&amp;&#169;\n"
        "<A HREF=\"http://exampel.com/pgae.html\"\n TARGET=\"_blnk\">Clik</A></BODY></HTML>"));
    FakeEngine engine; // knows nothing: every word it is shown is put to the decider
    ScriptedDecider decider;
    for (int i = 0; i < 3; ++i)
        decider.script << SpellDecision{Action::Ignore, {}};
    const SpellRun run = checkSpelling(*memo, engine, decider);
    QCOMPARE(decider.askedWords().join(u' '), QStringLiteral("Tittle Wrold Clik"));
    QCOMPARE(run.wordsChecked, 3);
}

void TestSpellCheck::oneUndoStep()
{
    const QString original = QStringLiteral("wun\ntoo\nthree");
    memo->Lines().setText(original);
    // Undoing everything and setting the text again gives a known history, whose size is taken
    // before the check.
    while (memo->CanUndo())
        memo->Undo();
    memo->Lines().setText(original);
    const int stepsBefore = int(memo->undoKinds().size());
    FakeEngine engine;
    engine.known = {"three"};
    ScriptedDecider decider;
    decider.script = {{Action::Change, "one"}, {Action::Change, "two"}};
    checkSpelling(*memo, engine, decider);
    QCOMPARE(memo->Lines().text(), QStringLiteral("one\ntwo\nthree"));
    // Two changes on two lines add exactly one undo entry, so one Undo restores the original text.
    QCOMPARE(int(memo->undoKinds().size()), stepsBefore + 1);
    memo->Undo();
    QCOMPARE(memo->Lines().text(), original);
}

void TestSpellCheck::hunspellEngine()
{
    writeFixtureDictionary(*env);
    // Switching American on makes the engine load the fixture's en_US files.
    platform::Registry::instance().writeValue(platform::RegistryRoot::CurrentUser, SpellKey, "American", "True");
    SetUpSpellChecker();
    HunspellSpellEngine engine(spellSettings());
    QVERIFY(engine.hasDictionary());
    QVERIFY(engine.isKnown("hello"));
    QVERIFY(engine.isKnown("worlds")); // through the affix rule
    QVERIFY(!engine.isKnown("helo"));
    QVERIFY2(engine.suggestions("helo").contains("hello"), qPrintable(engine.suggestions("helo").join(',')));

    // A language switched on whose dictionary is missing leaves nothing to check against.
    platform::Registry::instance().writeValue(platform::RegistryRoot::CurrentUser, SpellKey, "American", "False");
    // Danish has no dictionary in the test data, and American is now off.
    platform::Registry::instance().writeValue(platform::RegistryRoot::CurrentUser, SpellKey, "Danish", "True");
    SetUpSpellChecker();
    QVERIFY(!HunspellSpellEngine(spellSettings()).hasDictionary());
}

// No switch is written, so the main list holds only html.tlx, yet the engine still finds the
// fixture's en_US dictionary.
void TestSpellCheck::noLanguageChosenYet()
{
    // A new user has no switches: the installed American dictionary serves.
    writeFixtureDictionary(*env);
    SetUpSpellChecker();
    QCOMPARE(mainDictionaryList(), QStringLiteral("html.tlx"));
    HunspellSpellEngine engine(spellSettings());
    QVERIFY(engine.hasDictionary());
    QVERIFY(engine.isKnown("spelling"));
    QVERIFY(!engine.isKnown("speling"));

    // With no dictionary installed at all, the check reports it.
    QFile::remove(env->path("data/hunspell/en_US.dic"));
    HunspellSpellEngine none(spellSettings());
    QVERIFY(!none.hasDictionary());
    memo->Lines().setText(QStringLiteral("some words"));
    ScriptedDecider decider;
    QVERIFY(!checkSpelling(*memo, none, decider).completed);
    QCOMPARE(env->prompts.messages(), QStringList{"SSCE error -2"});
}

void TestSpellCheck::userDictionaryKept()
{
    writeFixtureDictionary(*env);
    platform::Registry::instance().writeValue(platform::RegistryRoot::CurrentUser, SpellKey, "American", "True");
    SetUpSpellChecker();
    // File in the test's data folder where added words are kept, one per line.
    const QString userFile = env->path("data/tavrel/spell/userdic.tlx");
    {
        HunspellSpellEngine engine(spellSettings());
        QVERIFY(engine.addToUserDictionary("Tavrel"));
        QVERIFY(engine.isKnown("Tavrel"));
    }
    // Once the first engine is gone, the file holds the added word with one line break.
    QCOMPARE(readFile(userFile), QByteArray("Tavrel\n"));
    // A list edited by hand, without its last line break, and the second list.
    env->writeFile("data/tavrel/spell/userdic.tlx", "Tavrel\nNettleby");
    // The second list is read as known words too.
    env->writeFile("data/tavrel/spell/correct.tlx", "Halvorin\n");
    HunspellSpellEngine engine(spellSettings());
    QVERIFY(engine.isKnown("Nettleby"));
    QVERIFY(engine.isKnown("Halvorin"));
    QVERIFY(engine.addToUserDictionary("Zariz"));
    // A line break is written after "Nettleby" before the new word, and every line ends with one.
    QCOMPARE(readFile(userFile), QByteArray("Tavrel\nNettleby\nZariz\n"));
}

// present fills the word, the line as context with the word selected, and the change-to box with
// the first suggestion. Picking a suggestion replaces that box's text, which becomes the
// decision's replacement.
void TestSpellCheck::dialogAnswers()
{
    TSpellDialog dialog;
    // Word, context, start 4 and length 4 select "helo" in the context, and the suggestions
    // follow.
    const SpellQuery query{"helo", "Say helo there", 4, 4, {"hello", "halo"}};
    dialog.present(query);
    QCOMPARE(dialog.wordEdit()->text(), QStringLiteral("helo"));
    QCOMPARE(dialog.contextView()->toPlainText(), QStringLiteral("Say helo there"));
    QCOMPARE(dialog.contextView()->textCursor().selectedText(), QStringLiteral("helo"));
    QCOMPARE(dialog.changeToEdit()->text(), QStringLiteral("hello"));
    dialog.suggestionList()->setCurrentRow(1);
    dialog.button(Action::ChangeAll)->click();
    QCOMPARE(dialog.decision().action, Action::ChangeAll);
    QCOMPARE(dialog.decision().replacement, QStringLiteral("halo"));

    // With no suggestions the change-to box starts with the word itself.
    dialog.present({"qqq", "qqq", 0, 3, {}});
    QCOMPARE(dialog.changeToEdit()->text(), QStringLiteral("qqq"));
    dialog.changeToEdit()->clear();
    // An empty replacement leaves Change disabled, while Add still works.
    QVERIFY(!dialog.button(Action::Change)->isEnabled());
    dialog.button(Action::Add)->click();
    QCOMPARE(dialog.decision().action, Action::Add);

    // Closing the dialog any other way is the quiet stop.
    dialog.present(query);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.decision().action, Action::Cancel);
}

void TestSpellCheck::commandOnMainWindow()
{
    writeFixtureDictionary(*env);
    platform::Registry::instance().writeValue(platform::RegistryRoot::CurrentUser, SpellKey, "British", "True");
    platform::Registry::instance().writeValue(platform::RegistryRoot::CurrentUser, SpellKey, "American", "True");
    // Registered before the main form is built, so start-up installs the spelling command and sets
    // the checker up.
    addExtension(&installSpelling);
    auto* decider = new ScriptedDecider;
    decider->script = {{Action::Change, "world"}};
    // Each factory call hands the same decider to a new unique_ptr, so the check is triggered only
    // once in this test.
    setSpellDeciderFactory([decider](QWidget*) { return std::unique_ptr<SpellDecider>(decider); });

    TMainForm main({});
    // Start-up set the checker up from the switches.
    QCOMPARE(mainDictionaryList(), QStringLiteral("html.tlx,sscebr.tlx,sscebr2.clx,ssceam.tlx,ssceam2.clx"));
    QAction* command = main.commands().action(Cmd::ToolsSpell);
    QCOMPARE(command->shortcut(), QKeySequence(Qt::Key_F7));

    main.CreateNewTab(true);
    // "wrld" inside the CLASS value is markup, so only "hello" and the text "wrld" are checked: 2
    // words, 1 changed.
    main.activeEditor()->Lines().setText(QStringLiteral("<P CLASS=\"wrld\">hello wrld</P>"));
    QVERIFY(command->isEnabled());
    command->trigger();
    QCOMPARE(main.activeEditor()->Lines().text(), QStringLiteral("<P CLASS=\"wrld\">hello world</P>"));
    QCOMPARE(env->prompts.messages(), QStringList{"2 words checked; 1 words changed"});

    // A rewritten configuration takes effect at once.
    platform::Registry::instance().writeValue(platform::RegistryRoot::CurrentUser, SpellKey, "British", "False");
    // The hook rebuilds the list from the rewritten switches without a restart.
    main.runHook(Hook::ConfigurationWritten);
    QCOMPARE(mainDictionaryList(), QStringLiteral("html.tlx,ssceam.tlx,ssceam2.clx"));
}

QTEST_MAIN(TestSpellCheck)
#include "tst_spellcheck.moc"
