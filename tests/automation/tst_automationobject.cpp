// The automation object's methods on a main window in this process: the
// behaviour that asks the user, writes files or changes editor settings.
#include "app/FilesFixture.h"
#include "app/TStatusBar.h"
#include "automation/MethodTable.h"
#include "automation/TTavrelEdit.h"
#include "platform/Error.h"
#include "preview/DocumentPreview.h"

#include <utility>

// Each slot gets a fresh environment, main window and automation object from init, and cleanup
// tears them down, so no test sees another's tabs, settings or queued answers.
class TestAutomationObject : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void autoIndent_data();
    void autoIndent();
    void wordWrap();
    void templateIntoTemplatesFolder();
    void templateOverwriteAsked_data();
    void templateOverwriteAsked();
    void templatesFolderCannotBeMade();
    void saveAsKeepsTheChangedMark();
    void openFileReplacesTheActiveText_data();
    void openFileReplacesTheActiveText();
    void dialogMethodsBusyWhileOneAsks();
    void openFileAlreadyOpen();
    void openFileWithDialog();
    void focusWithoutPreview();
    void browserListAndAllText();
    void bareHtml();

private:
    // Decodes the name and arguments into a method and its arguments, then invokes that method on
    // the automation object; any platform::Error the method throws reaches the test uncaught,
    // which the error and Busy checks rely on.
    QVariant call(const QString& name, const QVariantList& arguments = {});
    DocumentTab* document() const { return m_form->activeDocument(); }

    // The members are declared environment, form, object, so implicit destruction runs object,
    // form, environment, the same order cleanup resets them in explicitly.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TMainForm> m_form;
    std::unique_ptr<TTavrelEdit> m_object;
};

void TestAutomationObject::init()
{
    // The browser tab's web engine cannot sandbox itself when tests run as root.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    m_env = std::make_unique<TestEnvironment>();
    installFileSubsystems();
    addExtension(&installPreview);
    // Asks for a new document at startup, so the form opens with an active document tab, which the
    // last step of init checks.
    setConfig(QStringLiteral("Startup"), QStringLiteral("Tabs"), QStringLiteral("NewDoc"));
    m_form = startForm();
    // The automation object is built on the started form, and cleanup resets it before the form.
    m_object = std::make_unique<TTavrelEdit>(*m_form);
    QVERIFY(document());
}

void TestAutomationObject::cleanup()
{
    m_object.reset();
    // Every document tab is marked clean before the form is destroyed, so tests that typed text
    // leave no unsaved document behind when the window goes.
    if (m_form)
        for (int i = 0; i < m_form->PageControl1->count(); ++i)
            if (DocumentTab* doc = m_form->documentAt(i))
                doc->setClean(true);
    m_form.reset();
    // Undoes the preview extension added in init before the environment that holds the settings is
    // reset.
    clearExtensions();
    m_env.reset();
}

QVariant TestAutomationObject::call(const QString& name, const QVariantList& arguments)
{
    const AutomationCall decoded = decodeCall(name, arguments);
    return m_object->invoke(*decoded.method, decoded.arguments);
}

void TestAutomationObject::autoIndent_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("indent");
    // A step of 0 turns auto-indent off and leaves the preset step of 3; steps 4 and 19 turn it on
    // and become the step; 25 and -2 turn it on but leave the step at 3.
    QTest::newRow("off") << 0 << false << 3;
    QTest::newRow("step 4") << 4 << true << 4;
    QTest::newRow("step 19") << 19 << true << 19;
    QTest::newRow("25 keeps the step") << 25 << true << 3;
    QTest::newRow("negative keeps the step") << -2 << true << 3;
}

void TestAutomationObject::autoIndent()
{
    QFETCH(int, step);
    QFETCH(bool, on);
    QFETCH(int, indent);
    platform::TSyntaxMemo* memo = document()->editor();
    // The preset step of 3 and the opposite auto-indent state make every row show that the call
    // changed both values.
    memo->setIndentStep(3);
    memo->setAutoIndent(!on);
    call(QStringLiteral("CFG_SetAutoIndent"), {step});
    QCOMPARE(memo->autoIndent(), on);
    QCOMPARE(memo->indentStep(), indent);
}

void TestAutomationObject::wordWrap()
{
    document()->editor()->setWordWrap(true);
    // The setting comes back as the text "True" or "False", not as a bool.
    QCOMPARE(call(QStringLiteral("CFG_WordWrap")).toString(), QStringLiteral("True"));
    document()->editor()->setWordWrap(false);
    QCOMPARE(call(QStringLiteral("CFG_WordWrap")).toString(), QStringLiteral("False"));
}

void TestAutomationObject::templateIntoTemplatesFolder()
{
    // The bare name "letter" is expected to come out as letter.SET inside this folder.
    m_form->TemplatesDir = m_env->path(QStringLiteral("templates/new"));
    platform::TSyntaxMemo* memo = document()->editor();
    memo->ReplaceSelection(QStringLiteral("<P>template</P>"));
    // Panel 3 gets some text so the check after the call shows that the save empties it.
    m_form->statusPanels()->setPanelText(3, QStringLiteral("x"));
    call(QStringLiteral("DOC_SaveAsTemplate"), {QStringLiteral("letter")});
    const QString written = m_env->path(QStringLiteral("templates/new/letter.SET"));
    QCOMPARE(readFile(written), QByteArray("<P>template</P>"));
    // After the save the active tab is titled with the template's full path.
    QCOMPARE(m_form->PageControl1->tabText(m_form->PageControl1->currentIndex()), written);
    QCOMPARE(m_form->statusPanels()->panelText(3), QString());
    // The write leaves the undo history as it was.
    QVERIFY(memo->CanUndo());
    // No question is asked, since no template of that name existed yet.
    QVERIFY(m_env->prompts.asked.isEmpty());
}

void TestAutomationObject::templateOverwriteAsked_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("content");
    // Only Yes overwrites the existing file; No and Cancel leave its "old" content.
    QTest::newRow("yes") << int(platform::Prompts::Yes) << QByteArray("new");
    QTest::newRow("no") << int(platform::Prompts::No) << QByteArray("old");
    QTest::newRow("cancel") << int(platform::Prompts::Cancel) << QByteArray("old");
}

void TestAutomationObject::templateOverwriteAsked()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, content);
    m_form->TemplatesDir = m_env->path(QStringLiteral("templates"));
    // A full path outside TemplatesDir is passed, and the content is checked at that same path, so
    // the method writes to the given path rather than into the templates folder.
    const QString file = m_env->writeFile(QStringLiteral("elsewhere/page.set"), "old");
    document()->editor()->ReplaceSelection(QStringLiteral("new"));
    m_env->prompts.answer(answer);
    call(QStringLiteral("DOC_SaveAsTemplate"), {file});
    QCOMPARE(m_env->prompts.messages(), QStringList{QStringLiteral("Template Exists, overwrite?")});
    QCOMPARE(m_env->prompts.asked.first().kind, platform::Prompts::Kind::Confirmation);
    QCOMPARE(readFile(file), content);
}

void TestAutomationObject::templatesFolderCannotBeMade()
{
    // A plain file where a folder is needed makes creating the templates folder beneath it fail.
    m_env->writeFile(QStringLiteral("plain-file"), "in the way");
    m_form->TemplatesDir = m_env->path(QStringLiteral("plain-file/templates"));
    try {
        // The failure is both shown to the user, with one beep, and thrown to the caller with the
        // same text.
        call(QStringLiteral("DOC_SaveAsTemplate"), {QStringLiteral("t")});
        QFAIL("no error");
    } catch (const platform::Error& e) {
        QCOMPARE(e.message(), QStringLiteral("There was an error attempting to create the templates directory."));
    }
    QCOMPARE(m_env->prompts.messages(),
             QStringList{QStringLiteral("There was an error attempting to create the templates directory.")});
    QCOMPARE(m_env->prompts.beeps, 1);
}

void TestAutomationObject::saveAsKeepsTheChangedMark()
{
    document()->editor()->ReplaceSelection(QStringLiteral("changed"));
    QVERIFY(!document()->isClean());
    const QString name = m_env->path(QStringLiteral("saved.html"));
    // The queued answer is the save dialog's choice; the argument "ignored" plays no part in the
    // file name.
    m_env->prompts.answer(name);
    call(QStringLiteral("DOC_SaveAsDocument"), {QStringLiteral("ignored")});
    QCOMPARE(readFile(name), QByteArray("changed"));
    // Save As writes the file but leaves the document marked changed; only the plain save below
    // marks it clean.
    QVERIFY(!document()->isClean());
    // Save marks it clean.
    call(QStringLiteral("DOC_SaveDocument"), {QString()});
    QVERIFY(document()->isClean());
}

void TestAutomationObject::openFileReplacesTheActiveText_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("unchanged document: replaced") << false;
    QTest::newRow("unsaved text: a tab of its own") << true;
}

void TestAutomationObject::openFileReplacesTheActiveText()
{
    QFETCH(bool, unsaved);
    // Kept so the test can tell whether the file landed in this same tab or in a new one.
    DocumentTab* before = document();
    if (unsaved)
        before->editor()->ReplaceSelection(QStringLiteral("old text"));
    const QString file = m_env->writeFile(QStringLiteral("site/in.html"), "<P>in</P>");
    const int tabs = m_form->PageControl1->count();
    // The second argument is text; here "false" means no file dialog, and the other tests pass
    // "False", "True" and "TRUE".
    call(QStringLiteral("DOC_OpenFile"), {file, QStringLiteral("false")});
    // An unchanged document is replaced in place; one with unsaved text is kept and the file gets
    // a tab of its own.
    QCOMPARE(m_form->PageControl1->count(), tabs + (unsaved ? 1 : 0));
    QCOMPARE(document() == before, !unsaved);
    if (unsaved) {
        // The kept tab still holds its own text and is still marked unsaved.
        QCOMPARE(before->editor()->Lines().text(), QStringLiteral("old text"));
        QVERIFY(!before->isClean());
    }
    QVERIFY(m_env->prompts.asked.isEmpty());
    QCOMPARE(document()->editor()->Lines().text(), QStringLiteral("<P>in</P>"));
    QVERIFY(document()->isClean());
    QVERIFY(!document()->editor()->Modified());
    QCOMPARE(m_form->PageControl1->tabText(m_form->PageControl1->currentIndex()), file);
    // The opened path becomes the first entry of the recent files list.
    QCOMPARE(ReadSettingList(ConfigurationKey, QStringLiteral("RecentFiles"), 1), QStringList{file});
}

void TestAutomationObject::openFileAlreadyOpen()
{
    const QString file = m_env->writeFile(QStringLiteral("open.html"), "first");
    call(QStringLiteral("DOC_OpenFile"), {file, QStringLiteral("False")});
    // A new, active tab means the second open finds the file already open in another tab.
    m_form->CreateNewTab(true);
    const int other = m_form->PageControl1->currentIndex();
    // Yes to the revert question is expected to switch to the tab that already holds the file.
    m_env->prompts.answer(int(platform::Prompts::Yes));
    call(QStringLiteral("DOC_OpenFile"), {file, QStringLiteral("False")});
    QCOMPARE(m_env->prompts.messages(),
             QStringList{QStringLiteral("This document is already open, revert to currently open document?")});
    QVERIFY(m_form->PageControl1->currentIndex() != other);
    QCOMPARE(m_form->PageControl1->tabText(m_form->PageControl1->currentIndex()), file);
}

namespace {

// Runs `during` inside the first question or file dialog, as a call from
// another client would run in the dialog's event loop.
class NestingPrompts : public ScriptedPrompts {
public:
    // Cleared by std::exchange before it runs, so it runs at most once, and a nested call that
    // asks a question of its own does not run it again.
    std::function<void()> during;
    Button message(Kind kind, const QString& text, Buttons buttons) override
    {
        nest();
        return ScriptedPrompts::message(kind, text, buttons);
    }
    QString saveFile(const QString& caption, const QString& dir, const QString& filter,
                     const QString& suggested, const QString& defaultSuffix) override
    {
        nest();
        return ScriptedPrompts::saveFile(caption, dir, filter, suggested, defaultSuffix);
    }

private:
    void nest()
    {
        if (const auto f = std::exchange(during, {}))
            f();
    }
};

} // namespace

void TestAutomationObject::dialogMethodsBusyWhileOneAsks()
{
    // The nesting prompts replace the environment's for this test and are swapped back at its end.
    NestingPrompts prompts;
    platform::Prompts::install(&prompts);
    const QString file = m_env->writeFile(QStringLiteral("open.html"), "first");
    call(QStringLiteral("DOC_OpenFile"), {file, QStringLiteral("False")});

    QStringList nested;
    // Records either "done" or the class name of the error the call threw.
    const auto attempt = [&](const QString& name, const QVariantList& arguments) {
        try {
            call(name, arguments);
            nested << name + QStringLiteral(": done");
        } catch (const platform::Error& e) {
            nested << name + QStringLiteral(": ") + e.className();
        }
    };
    // These calls run while the "already open" question is waiting: the four methods that may open
    // a dialog must throw Busy, while a plain text query still completes.
    prompts.during = [&] {
        attempt(QStringLiteral("DOC_OpenFile"), {file, QStringLiteral("False")});
        attempt(QStringLiteral("DOC_SaveAsDocument"), {QString()});
        attempt(QStringLiteral("DOC_SaveDocument"), {QString()});
        attempt(QStringLiteral("DOC_SaveAsTemplate"), {QStringLiteral("t")});
        attempt(QStringLiteral("TXT_GetSelectionLength"), {});
    };
    // The "already open" question is the dialog other calls meet.
    prompts.answer(int(platform::Prompts::No));
    // A new active tab makes the next open of the same file ask the "already open" question.
    m_form->CreateNewTab(true);
    call(QStringLiteral("DOC_OpenFile"), {file, QStringLiteral("False")});
    QCOMPARE(nested, (QStringList{"DOC_OpenFile: Busy", "DOC_SaveAsDocument: Busy", "DOC_SaveDocument: Busy",
                                  "DOC_SaveAsTemplate: Busy", "TXT_GetSelectionLength: done"}));
    // One message in all shows that the nested DOC_OpenFile asked nothing.
    QCOMPARE(prompts.messages().size(), 1);

    // Once the dialog is answered, the next call asks again; also after a
    // method that failed.
    m_form->TemplatesDir = QStringLiteral("/proc/no/templates");
    QVERIFY_THROWS_EXCEPTION(platform::FileError, call(QStringLiteral("DOC_SaveAsTemplate"), {QStringLiteral("t")}));
    prompts.answer(int(platform::Prompts::Yes));
    call(QStringLiteral("DOC_OpenFile"), {file, QStringLiteral("False")});
    QCOMPARE(prompts.messages().last(),
             QStringLiteral("This document is already open, revert to currently open document?"));
    platform::Prompts::install(&m_env->prompts);
}

void TestAutomationObject::openFileWithDialog()
{
    const QString chosen = m_env->writeFile(QStringLiteral("chosen.html"), "chosen");
    m_env->prompts.answer(chosen);
    // "TRUE" asks for the open-file dialog, and the path passed is ignored in favour of the chosen
    // file.
    call(QStringLiteral("DOC_OpenFile"), {QStringLiteral("/ignored/name.html"), QStringLiteral("TRUE")});
    QCOMPARE(m_env->prompts.asked.first().dialog, QStringLiteral("openFile"));
    QCOMPARE(document()->editor()->Lines().text(), QStringLiteral("chosen"));
    // Cancelled: nothing happens.
    call(QStringLiteral("DOC_OpenFile"), {QStringLiteral("/ignored/name.html"), QStringLiteral("True")});
    QCOMPARE(document()->editor()->Lines().text(), QStringLiteral("chosen"));
}

void TestAutomationObject::focusWithoutPreview()
{
    // The preview extension added in init supplies the browser tab, which is not a document tab.
    DocumentPreview* preview = DocumentPreview::of(*m_form);
    QVERIFY(preview && preview->browserTab());
    const int browser = m_form->PageControl1->indexOf(preview->browserTab());
    // DOC_DocSetFocus takes a tab index, here the browser tab's.
    call(QStringLiteral("DOC_DocSetFocus"), {browser});
    QCOMPARE(m_form->PageControl1->currentIndex(), browser);
    // A switch by the user would load the preview (or a blank page) once events run.
    QCoreApplication::processEvents();
    // Switching by the call leaves the browser unloaded, even after events run.
    QCOMPARE(preview->browserTab()->url(), QUrl());
    QVERIFY(!m_form->activeDocument());
    // With no active document the path comes back as an empty string, not an error.
    QCOMPARE(call(QStringLiteral("DOC_CurrentDocPath")).toString(), QString());
}

void TestAutomationObject::browserListAndAllText()
{
    // The list's entries, each a program and its description; the default is no entry.
    setConfig(QStringLiteral("Browsers"), QStringLiteral("/usr/bin/firefox"), QStringLiteral("Firefox"));
    // An entry with an empty description is left out of the list; the others are listed by their
    // descriptions, each ending in "\r\n".
    setConfig(QStringLiteral("Browsers"), QStringLiteral("Default"), QString());
    setConfig(QStringLiteral("Browsers"), QStringLiteral("Microsoft Internet Explorer"), QStringLiteral("Internal Browser"));
    QCOMPARE(call(QStringLiteral("BR_BrowserList")).toString(), QStringLiteral("Firefox\r\nInternal Browser\r\n"));
    document()->editor()->ReplaceSelection(QStringLiteral("all\nof it"));
    // TXT_GetAllText takes a tab index and returns that editor's text with its "\n" kept.
    QCOMPARE(call(QStringLiteral("TXT_GetAllText"), {m_form->PageControl1->currentIndex()}).toString(),
             QStringLiteral("all\nof it"));
}

void TestAutomationObject::bareHtml()
{
    // The inserted page is checked only for a body tag and a closing html tag, in any letter case.
    call(QStringLiteral("TXT_InsertBareHTML"));
    const QString text = document()->editor()->Lines().text();
    QVERIFY(text.contains(QStringLiteral("<BODY"), Qt::CaseInsensitive));
    QVERIFY(text.contains(QStringLiteral("</HTML>"), Qt::CaseInsensitive));
}

QTEST_MAIN(TestAutomationObject)
#include "tst_automationobject.moc"
