// The page generator on the main window's documents, the wizard frame, the
// Personal, Business and Links wizards, and the clock and rollover dialogs.
#include "app/DocumentTab.h"
#include "app/Extensions.h"
#include "app/TMainForm.h"
#include "wizards/WizardLayoutCheck.h"
#include "dialogs/LastBuiltUrl.h"
#include "dialogs/TColourPicker.h"
#include "dialogs/TUrlBuilder.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/ModalDialogs.h"
#include "support/TestEnvironment.h"
#include "wizards/PageGeneration.h"
#include "wizards/TBusinessWizard.h"
#include "wizards/TClockDlg.h"
#include "wizards/TLinksWiz.h"
#include "wizards/TPersonalWizard.h"
#include "wizards/TRollOverDlg.h"
#include "wizards/WizardAnswers.h"
#include "wizards/WizardStart.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

using platform::Prompts;
using platform::TSyntaxMemo;

// Registers NewItem with Qt's meta-type system so newItems_data can use it as a data column and
// newItems can read it with QFETCH.
Q_DECLARE_METATYPE(NewItem)

namespace {

// Copies a memo's lines into a QStringList one index at a time, so the tests can use QStringList's
// comparison, indexOf, count, filter and mid on the text.
QStringList linesOf(const TSyntaxMemo* memo)
{
    QStringList lines;
    for (int i = 0; i < memo->Lines().count(); ++i)
        lines << memo->Lines().at(i);
    return lines;
}

// Finds the label named "Heading" on the page that step() selects; if that page has no such label
// it returns an empty string, so a heading check fails by comparison rather than by a null
// dereference.
QString headingOf(const WizardFrame& wizard)
{
    auto* heading = wizard.page(wizard.step())->findChild<QLabel*>(QStringLiteral("Heading"));
    return heading ? heading->text() : QString();
}

} // namespace

// Each test slot gets a new environment and main form from init(), and cleanup() destroys them, so
// answers, settings and tabs from one slot do not carry into the next.
class TestWizards : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    // the target document and the one change
    void noDocumentMakesOne();
    void browserTabActiveMakesADocument();
    void appendsToTheActiveDocument();
    void appendMatchesLineByLine_data();
    void appendMatchesLineByLine();
    void charsetFollowsTheDocument();
    void makerAddressesAreSettings();

    // the frame
    void opening_data();
    void opening();
    void nextAndBackWalkThePages_data();
    void nextAndBackWalkThePages();
    void focusOnArrival();
    void cancelAsks();
    void finishOnTheWelcomePage();
    void layoutAndAccelerators_data();
    void layoutAndAccelerators();

    // the web page wizards' fields
    void fieldsReachTheAnswers();
    void personalLeavesOtherAnswers();
    void uncheckedFieldStillWritten();
    void checkBoxGovernsFields();
    void backgroundChoice_data();
    void backgroundChoice();
    void colourButtonSetsTheAnswer();
    void browseButtonsFillTheirFields();
    void addressLinesGetBreakMarks();

    // the other dialogs
    void linksWizard();
    void linksBrowseKeepsFieldWithoutUrl();
    void clockDialog();
    void rollOverDialog();
    void newItems_data();
    void newItems();
    void previews();

private:
    // Holds the test environment; its prompts member is given answers ahead of time and records
    // every question asked, which the tests inspect through asked and messages().
    std::unique_ptr<TestEnvironment> env;
    // The main window the generators and wizards write into; its PageControl1 tab count shows
    // whether anything was written.
    std::unique_ptr<TMainForm> form;
};

void TestWizards::initTestCase()
{
    // Runs once before the first slot, not before each one as init() does.
    clearExtensions();
}

void TestWizards::init()
{
    // Made before the setting write and the form, so both happen with this environment in place.
    env = std::make_unique<TestEnvironment>();
    // Written before the form is constructed, so the form is built with this FirstRun value
    // already stored.
    WriteSetting(ConfigurationKey, "Editor", SettingKind::String, "NO", "FirstRun");
    // wizardAnswers() returns the program's shared answers by reference; assigning a default-built
    // value clears what an earlier slot left.
    wizardAnswers() = WizardAnswers();
    // Cleared so a browse button finds no built URL unless a test sets one.
    LastBuiltUrl::set(QString());
    form = std::make_unique<TMainForm>(QStringList{});
}

void TestWizards::cleanup()
{
    form.reset();
    env.reset();
}

void TestWizards::noDocumentMakesOne()
{
    // The form starts with no tabs, so the generator has no document to write into and must make
    // one.
    QCOMPARE(form->PageControl1->count(), 0);
    GenerateContentsPage(*form);
    QCOMPARE(form->PageControl1->count(), 1);
    DocumentTab* doc = form->activeDocument();
    QVERIFY(doc);
    QVERIFY(form->PageControl1->tabText(0).startsWith("Untitled"));
    const QStringList lines = linesOf(doc->editor());
    QCOMPARE(lines.first(), "<HTML>");
    // Index 10 is where the page's TITLE line falls when the page starts on the document's first
    // line.
    QCOMPARE(lines.at(10), "<TITLE>Contents Page</TITLE>");
    QCOMPARE(lines.last(), "</HTML>");
    QCOMPARE(wizardAnswers().Title.text(), "Contents Page");
    // A page made here is a change: closing the document must ask.
    QVERIFY(!doc->isClean());
    // One undo kind means the whole generated page was recorded as a single undo step.
    QCOMPARE(doc->editor()->undoKinds().size(), 1);
}

void TestWizards::browserTabActiveMakesADocument()
{
    // The document made here must keep its text; the test checks that generation does not write
    // into it.
    form->CreateNewTab(true);
    form->activeEditor()->Lines().setText("keep");
    auto* browser = new QWidget;
    form->PageControl1->addTab(browser, "Internet Explorer");
    form->PageControl1->setCurrentWidget(browser);

    GenerateGlossaryPage(*form);

    // Three tabs: the first document, the browser widget, and the new document, which is placed
    // before the browser.
    QCOMPARE(form->PageControl1->count(), 3);
    DocumentTab* made = form->activeDocument();
    QVERIFY(made);
    QVERIFY(made != form->documentAt(0));
    QCOMPARE(linesOf(made->editor()).at(10), "<TITLE>Glossary Page</TITLE>");
    QCOMPARE(form->documentAt(0)->editor()->Lines().text(), "keep");
    // The preview stays the last tab.
    QCOMPARE(form->PageControl1->widget(2), browser);
}

void TestWizards::appendsToTheActiveDocument()
{
    form->CreateNewTab(true);
    TSyntaxMemo* other = form->activeEditor();
    other->Lines().setText("other");
    form->CreateNewTab(true);
    TSyntaxMemo* memo = form->activeEditor();
    memo->Lines().setText("hello");
    // Selection from position 1 to 3, so SelStart is 1 and SelLength is 2 after the append.
    memo->SetSelection(1, 3);
    const int stepsBefore = int(memo->undoKinds().size());

    GenerateContentsPage(*form);
    const QStringList once = linesOf(memo);
    QCOMPARE(once.first(), "hello");
    QCOMPARE(once.at(1), "<HTML>");
    QCOMPARE(once.last(), "</HTML>");
    // The page goes to the end whatever the selection; it stays as it was.
    QCOMPARE(memo->SelStart(), 1);
    QCOMPARE(memo->SelLength(), 2);

    // A second page follows the first.
    GenerateContentsPage(*form);
    const QStringList twice = linesOf(memo);
    QCOMPARE(twice.count("<HTML>"), 2);
    // The first line "hello" is shared, and each run adds the same once.size() - 1 lines; for
    // example, if once holds 40 lines, twice holds 1 + 2 × 39 = 79.
    QCOMPARE(twice.size(), 1 + 2 * (once.size() - 1));
    QCOMPARE(form->PageControl1->count(), 2);
    // Generating into the active document leaves the other document's text alone.
    QCOMPARE(other->Lines().text(), "other");

    // Each run is one undo step.
    QCOMPARE(int(memo->undoKinds().size()), stepsBefore + 2);
    memo->Undo();
    QCOMPARE(linesOf(memo), once);
    memo->Undo();
    QCOMPARE(memo->Lines().text(), "hello");
}

void TestWizards::appendMatchesLineByLine_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("crlf");
    QTest::addColumn<bool>("soleEmptyLine");
    QTest::addColumn<QStringList>("lines");
    // The page has an empty line, a line that itself holds a line break, and a line with leading
    // spaces, so the append has to treat each string the way a separate add does.
    const QStringList page{"<HTML>", "", "a<BR>\nb", "   x", "</HTML>"};
    QTest::newRow("empty") << "" << false << false << page;
    QTest::newRow("one line") << "a" << false << false << page;
    QTest::newRow("ends with a break") << "a\n" << false << false << page;
    QTest::newRow("only a break") << "\n" << false << false << page;
    // Unlike the "empty" row, this row adds one empty line to the empty text before the append.
    QTest::newRow("one empty line") << "" << false << true << page;
    QTest::newRow("CR LF document") << "x\r\ny" << true << false << page;
    QTest::newRow("CR LF document ending in a break") << "x\r\n" << true << false << page;
    QTest::newRow("first line empty") << "" << false << false << QStringList{"", "b"};
    QTest::newRow("one empty line into empty text") << "" << false << false << QStringList{""};
    // Non-ASCII text given as UTF-8 bytes, placed before the page.
    QTest::newRow("non-ASCII before") << QString::fromUtf8("caf\xC3\xA9 \xF0\x9F\x98\x80") << false << false << page;
}

void TestWizards::appendMatchesLineByLine()
{
    QFETCH(QString, start);
    QFETCH(bool, crlf);
    QFETCH(bool, soleEmptyLine);
    QFETCH(QStringList, lines);
    // The reference adds line by line, as the page used to be written.
    TSyntaxMemo reference;
    TSyntaxMemo memo;
    for (TSyntaxMemo* m : {&reference, &memo}) {
        if (crlf)
            m->setLineBreak(platform::LineBreak::CRLF);
        m->Lines().setText(start);
        if (soleEmptyLine)
            m->Lines().add(QString());
    }
    for (const QString& line : lines)
        reference.Lines().add(line);
    const int steps = int(memo.undoKinds().size());
    const QString before = memo.Lines().text();

    appendPage(memo, lines);

    QCOMPARE(memo.Lines().text(), reference.Lines().text());
    QCOMPARE(memo.Lines().count(), reference.Lines().count());
    // One undo step, when anything changed at all.
    QCOMPARE(int(memo.undoKinds().size()), steps + (memo.Lines().text() != before ? 1 : 0));
}

void TestWizards::charsetFollowsTheDocument()
{
    // Returns the first line that starts with the META HTTP-EQUIV prefix, or an empty string if no
    // line does.
    const auto metaLine = [](const TSyntaxMemo* memo) {
        for (const QString& line : linesOf(memo))
            if (line.startsWith("<META HTTP-EQUIV"))
                return line;
        return QString();
    };
    wizardAnswers().Title = "Plain";
    // With no document open, this writes into a new document, and that document gets utf-8.
    GenerateLinksPage(*form);
    QCOMPARE(metaLine(form->activeEditor()),
             "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">");

    form->CreateNewTab(true);
    form->activeEditor()->setEncoding(platform::TextEncoding::Windows1252);
    wizardAnswers().Title = QString::fromUtf8("Caf\xC3\xA9");
    GenerateLinksPage(*form);
    QCOMPARE(metaLine(form->activeEditor()),
             "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">");

    form->CreateNewTab(true);
    form->activeEditor()->setEncoding(platform::TextEncoding::Windows1252);
    // Same Windows-1252 document as the case above, yet utf-8 is expected, so this title changes
    // the charset that is written.
    wizardAnswers().Title = QString::fromUtf8("\xE6\xBC\xA2\xE5\xAD\x97");
    GenerateLinksPage(*form);
    QCOMPARE(metaLine(form->activeEditor()),
             "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">");
}

void TestWizards::makerAddressesAreSettings()
{
    GenerateContentsPage(*form);
    QStringList lines = linesOf(form->activeEditor());
    // Index 4 holds the maker's web-site address, with the built-in default while no setting
    // exists.
    QCOMPARE(lines.at(4), "https://www.tavrel-edit.example/");
    QVERIFY(lines.contains("<A HREF=\"https://www.tavrel-edit.example/download/\"><IMG SRC=\"tav_but.gif\" "
                           "ALT=\"Tavrel Edit Professional\" BORDER=0></A>"));

    WriteSetting(ConfigurationKey, "Maker", SettingKind::String, "https://mine.example/", "WebSite");
    WriteSetting(ConfigurationKey, "Maker", SettingKind::String, "https://mine.example/get", "DownloadAddress");
    // Cleared so the second page starts at the first line again, and index 4 below refers to that
    // page.
    form->activeEditor()->Lines().clear();
    // The date is read before and after generation, so a run that crosses midnight still matches
    // one of the two days.
    const QDate dayBefore = QDate::currentDate();
    GenerateContentsPage(*form);
    const QDate dayAfter = QDate::currentDate();
    lines = linesOf(form->activeEditor());
    QCOMPARE(lines.at(4), "https://mine.example/");
    QVERIFY(lines.contains("<A HREF=\"https://mine.example/get\"><IMG SRC=\"tav_but.gif\" "
                           "ALT=\"Tavrel Edit Professional\" BORDER=0></A>"));
    // The date of making is today's, in the user's format.
    const auto madeOn = [&lines](QDate day) {
        return lines.filter("Created On: " + QLocale::system().toString(day, QLocale::ShortFormat) + " at ").size();
    };
    // Exactly one "Created On" line must match; the after-day is counted only when it differs from
    // the before-day, so the same line is not counted twice.
    QCOMPARE(madeOn(dayBefore) + (dayAfter != dayBefore ? madeOn(dayAfter) : 0), 1);
}

namespace {
// Returns a new business or personal wizard with no parent, typed as the shared WizardFrame base;
// the caller owns it.
std::unique_ptr<WizardFrame> makeWizard(TMainForm& form, bool business)
{
    if (business)
        return std::make_unique<TBusinessWizard>(form, nullptr);
    return std::make_unique<TPersonalWizard>(form, nullptr);
}

// The expected heading for each step, where step n is at index n - 1: 8 personal pages, and 10
// business pages, which add the Order Form and Business Address pages.
const QStringList PersonalHeadings{"Personal Web Page Wizard", "Web Page Titles", "Web Page Background",
                                   "Web Page Images", "Web Page Information", "Web Page Links",
                                   "Web Page User Information", "Web Page Finished"};
const QStringList BusinessHeadings{"Business Web Page Wizard", "Web Page Titles", "Web Page Background",
                                   "Web Page Images", "Web Page Information", "Web Page Order Form",
                                   "Web Page Links", "Web Page User Information", "Web Page Business Address",
                                   "Web Page Finished"};
} // namespace

void TestWizards::opening_data()
{
    QTest::addColumn<bool>("business");
    QTest::addColumn<QString>("caption");
    QTest::newRow("personal") << false << "Personal Web Page Wizard";
    QTest::newRow("business") << true << "Business Web Page Wizard";
}

void TestWizards::opening()
{
    QFETCH(bool, business);
    QFETCH(QString, caption);
    // What an earlier wizard left in the answers is not where a new one starts.
    wizardAnswers().Title = "Earlier";
    wizardAnswers().CentreHeadings = false;
    auto wizard = makeWizard(*form, business);
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
    QCOMPARE(wizard->windowTitle(), caption);
    QVERIFY(wizard->isModal());
    QCOMPARE(wizard->step(), 1);
    QCOMPARE(headingOf(*wizard), caption);
    QVERIFY(wizard->page(1)->isVisible());
    QVERIFY(!wizard->page(2)->isVisible());
    QVERIFY(!wizard->picture()->pixmap().isNull());

    // The expected caption, tool tip and enabled state of each button on the welcome page; only
    // Back is disabled there.
    const struct {
        QPushButton* button;
        const char* caption;
        const char* hint;
        bool enabled;
    } buttons[] = {
        {wizard->cancelButton(), "&Cancel", "Cancel the wizard and return to Tavrel Edit", true},
        {wizard->backButton(), "&Back", "Go to the previous page", false},
        {wizard->nextButton(), "&Next", "Go to the next page", true},
        {wizard->finishButton(), "&Finish", "Create a web page with the current information", true},
        {wizard->helpButton(), "&Help", "Obtain help on creating a personal web page", true},
    };
    for (const auto& b : buttons) {
        QCOMPARE(b.button->text(), b.caption);
        QCOMPARE(b.button->toolTip(), b.hint);
        QCOMPARE(b.button->isEnabled(), b.enabled);
    }
    QVERIFY(wizard->nextButton()->isDefault());

    // Both wizard kinds are used through WebPageWizard here, since the field checks apply to
    // either one.
    auto* web = static_cast<WebPageWizard*>(wizard.get());
    QCOMPARE(web->TitleEdit->text(), QString());
    QVERIFY(web->CentreHeadingsBox->isChecked());
    QVERIFY(web->RuleAfterTitleBox->isChecked());
    QVERIFY(web->NoneRadio->isChecked());
    QVERIFY(!web->ColourButton->isEnabled());
    QVERIFY(!web->GraphicEdit->isEnabled());
    QVERIFY(!web->GraphicBrowse->isEnabled());
    QVERIFY(!web->IncludeImageBox->isChecked());
    QVERIFY(!web->ImageEdit->isEnabled());
    // The browse buttons start enabled even though the fields they fill start disabled.
    QVERIFY(web->ImageBrowse->isEnabled());
    QVERIFY(!web->CaptionEdit->isEnabled());
    QVERIFY(!web->ParagraphMemo->isEnabled());
    for (QLineEdit* e : {web->SiteUrlEdit, web->SiteCaptionEdit, web->PageUrlEdit, web->PageCaptionEdit})
        QVERIFY(!e->isEnabled());
    QVERIFY(web->SiteBrowse->isEnabled());
    QVERIFY(web->PageBrowse->isEnabled());
    if (business)
        QCOMPARE(static_cast<TBusinessWizard*>(wizard.get())->ProductPriceEdit->text(), "$");
}

void TestWizards::nextAndBackWalkThePages_data()
{
    QTest::addColumn<bool>("business");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("personal") << false << PersonalHeadings;
    QTest::newRow("business") << true << BusinessHeadings;
}

void TestWizards::nextAndBackWalkThePages()
{
    QFETCH(bool, business);
    QFETCH(QStringList, headings);
    auto wizard = makeWizard(*form, business);
    // The heading list sets the page count, so every page is visited below.
    QCOMPARE(wizard->pageCount(), headings.size());
    // Back on the welcome page does nothing.
    wizard->Back();
    QCOMPARE(wizard->step(), 1);
    for (int n = 2; n <= headings.size(); ++n) {
        wizard->nextButton()->click();
        QCOMPARE(wizard->step(), n);
        // headings is zero-based and steps are one-based, hence n - 1.
        QCOMPARE(headingOf(*wizard), headings.at(n - 1));
        QVERIFY(wizard->backButton()->isEnabled());
        // Next is enabled on every page except the last one.
        QCOMPARE(wizard->nextButton()->isEnabled(), n < headings.size());
        QVERIFY(wizard->finishButton()->isEnabled());
    }
    // Next on the last page does nothing; Enter finishes there.
    wizard->Next();
    QCOMPARE(wizard->step(), int(headings.size()));
    QVERIFY(wizard->finishButton()->isDefault());
    for (int n = int(headings.size()) - 1; n >= 1; --n) {
        wizard->backButton()->click();
        QCOMPARE(wizard->step(), n);
        QCOMPARE(headingOf(*wizard), headings.at(n - 1));
        QVERIFY(wizard->nextButton()->isEnabled());
        QVERIFY(wizard->nextButton()->isDefault());
        QCOMPARE(wizard->backButton()->isEnabled(), n > 1);
    }
    // Walking the pages forward and back writes no document.
    QVERIFY(form->PageControl1->count() == 0);
}

void TestWizards::focusOnArrival()
{
    TBusinessWizard business(*form, nullptr);
    business.show();
    QVERIFY(QTest::qWaitForWindowActive(&business));
    // Maps the step reached by Next to the widget that must have focus; steps not listed are not
    // checked. For example, step 6 is the Order Form page and step 9 is the Business Address page.
    QHash<int, QWidget*> byNext{{2, business.TitleEdit}, {6, business.ProductCodeEdit}, {8, business.NameEdit},
                                {9, business.AddressMemo}};
    for (int n = 2; n <= business.pageCount(); ++n) {
        business.Next();
        if (byNext.contains(n))
            QCOMPARE(QApplication::focusWidget(), byNext.value(n));
    }
    // Going back must give the same focus on the same pages.
    QHash<int, QWidget*> byBack{{9, business.AddressMemo}, {8, business.NameEdit}, {6, business.ProductCodeEdit},
                                {2, business.TitleEdit}};
    for (int n = business.pageCount() - 1; n >= 1; --n) {
        business.Back();
        if (byBack.contains(n))
            QCOMPARE(QApplication::focusWidget(), byBack.value(n));
    }
    business.close();

    TPersonalWizard personal(*form, nullptr);
    personal.show();
    QVERIFY(QTest::qWaitForWindowActive(&personal));
    personal.Next();
    QCOMPARE(QApplication::focusWidget(), personal.TitleEdit);
    // From step 2, five more Next calls reach step 7, the personal wizard's User Information page.
    for (int n = 3; n <= 7; ++n)
        personal.Next();
    QCOMPARE(QApplication::focusWidget(), personal.NameEdit);
    // Alt and a label's letter reach its field.
    QTest::keyClick(&personal, Qt::Key_E, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), personal.EmailEdit);
}

void TestWizards::cancelAsks()
{
    TPersonalWizard wizard(*form, nullptr);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    wizard.Next();
    wizard.TitleEdit->setText("Mine");
    wizard.Next();

    // Answer queued for the next question: No keeps the wizard open at step 3 with its field text
    // intact.
    env->prompts.answer(Prompts::No);
    wizard.cancelButton()->click();
    QCOMPARE(env->prompts.asked.size(), 1);
    QCOMPARE(env->prompts.asked.first().text, "Are your sure you want to cancel the Personal Web Page Wizard?");
    QCOMPARE(env->prompts.asked.first().kind, Prompts::Kind::Confirmation);
    QCOMPARE(env->prompts.asked.first().buttons, Prompts::Yes | Prompts::No);
    QVERIFY(wizard.isVisible());
    QCOMPARE(wizard.step(), 3);
    QCOMPARE(wizard.TitleEdit->text(), "Mine");

    // Esc asks the same question.
    env->prompts.answer(Prompts::No);
    QTest::keyClick(&wizard, Qt::Key_Escape);
    QCOMPARE(env->prompts.asked.size(), 2);
    QVERIFY(wizard.isVisible());

    env->prompts.answer(Prompts::Yes);
    // Calling the handler directly with Yes queued: the wizard closes as rejected, no document is
    // made, and the typed title never reaches the shared answers.
    wizard.CancelClick();
    QVERIFY(!wizard.isVisible());
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    QCOMPARE(form->PageControl1->count(), 0);
    QCOMPARE(wizardAnswers().Title.text(), QString());

    // The close box closes without a question and writes nothing.
    TBusinessWizard business(*form, nullptr);
    business.show();
    QVERIFY(QTest::qWaitForWindowExposed(&business));
    business.close();
    QVERIFY(!business.isVisible());
    // Still 3 questions (No, No, Yes from above), so the close box asked nothing.
    QCOMPARE(env->prompts.asked.size(), 3);
    QCOMPARE(form->PageControl1->count(), 0);
}

void TestWizards::finishOnTheWelcomePage()
{
    TPersonalWizard wizard(*form, nullptr);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    wizard.finishButton()->click();
    QVERIFY(!wizard.isVisible());
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(form->PageControl1->count(), 1);
    const QStringList lines = linesOf(form->activeEditor());
    const qsizetype body = lines.indexOf("<BODY>");
    QVERIFY(body > 0);
    QCOMPARE(lines.mid(body, 5),
             (QStringList{"<BODY>", "<P ALIGN=CENTERED>",
                          "<!-- You can change the heading sizes by adjusting the <H> tags (tags between 1-6) -->",
                          "<CENTER><H1></H1></CENTER>", "<CENTER><H2></H2></CENTER>"}));
    QCOMPARE(lines.at(body + 5), "<HR>");
    QVERIFY(!lines.join('\n').contains("<ADDRESS>"));
    QCOMPARE(lines.last(), "</HTML>");
}

void TestWizards::layoutAndAccelerators_data()
{
    QTest::addColumn<bool>("business");
    QTest::newRow("personal") << false;
    QTest::newRow("business") << true;
}

void TestWizards::layoutAndAccelerators()
{
    QFETCH(bool, business);
    auto wizard = makeWizard(*form, business);
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
    for (int n = 1; n <= wizard->pageCount(); ++n) {
        const QString problem = layoutProblem(wizard.get());
        QVERIFY2(problem.isEmpty(), qPrintable(headingOf(*wizard) + ": " + problem));
        // On the last page Next does nothing, so the final pass only advances the loop counter.
        wizard->Next();
    }
    for (QDialog* dialog : std::initializer_list<QDialog*>{new TLinksWiz(*form, nullptr), new TClockDlg(*form, nullptr),
                                                           new TRollOverDlg(*form, nullptr)}) {
        // Each dialog is given to a unique_ptr before any check, so it is deleted even when
        // QVERIFY2 returns early.
        std::unique_ptr<QDialog> owner(dialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QString problem = layoutProblem(dialog);
        QVERIFY2(problem.isEmpty(), qPrintable(dialog->windowTitle() + ": " + problem));
    }
}

void TestWizards::fieldsReachTheAnswers()
{
    TBusinessWizard w(*form, nullptr);
    w.TitleEdit->setText("T");
    w.SubTitleEdit->setText("S");
    w.CentreHeadingsBox->setChecked(false);
    w.RuleAfterTitleBox->setChecked(true);
    w.GraphicRadio->setChecked(true);
    w.GraphicEdit->setText("bg.gif");
    // Sets the colour without opening the picker.
    w.setBackgroundColour("123456");
    w.ImageEdit->setText("i.png");
    w.CaptionEdit->setText("cap");
    w.CentreImageBox->setChecked(true);
    w.ParagraphMemo->setPlainText(QString(300, u'p'));
    w.SiteUrlEdit->setText("su");
    w.SiteCaptionEdit->setText("sc");
    w.PageUrlEdit->setText("pu");
    w.PageCaptionEdit->setText("pc");
    w.NameEdit->setText("n");
    w.EmailEdit->setText("e");
    w.PhoneEdit->setText("ph");
    w.FaxEdit->setText("fx");
    w.ProductCodeEdit->setText("pc1");
    w.ProductPriceEdit->setText("$5");
    w.ProductDescriptionMemo->setPlainText("d1\nd2");
    w.AddressMemo->setPlainText(QString(300, u'a'));

    WizardAnswers a;
    w.storeAnswers(a);
    QCOMPARE(a.Title.text(), "T");
    QCOMPARE(a.SubTitle.text(), "S");
    QCOMPARE(a.CentreHeadings, false);
    QCOMPARE(a.RuleAfterTitle, true);
    // Graphic was chosen, so the coloured flag is false even though a colour is stored.
    QCOMPARE(a.ColouredBackground, false);
    QCOMPARE(a.GraphicBackground, true);
    QCOMPARE(a.BackgroundImage.text(), "bg.gif");
    QCOMPARE(a.BackgroundColour.text(), "123456");
    QCOMPARE(a.ImageLocation.text(), "i.png");
    QCOMPARE(a.ImageCaption.text(), "cap");
    QCOMPARE(a.CentreImage, true);
    // The 300-character paragraph is stored as its first 255 characters, while the 300-character
    // business address below is kept whole.
    QCOMPARE(a.Paragraph.text(), QString(255, u'p'));
    QCOMPARE(a.SiteLinkUrl.text(), "su");
    QCOMPARE(a.SiteLinkCaption.text(), "sc");
    QCOMPARE(a.PageLinkUrl.text(), "pu");
    QCOMPARE(a.PageLinkCaption.text(), "pc");
    QCOMPARE(a.UserName.text(), "n");
    QCOMPARE(a.UserEmail.text(), "e");
    QCOMPARE(a.Phone, "ph");
    QCOMPARE(a.Fax, "fx");
    QCOMPARE(a.ProductCode, "pc1");
    QCOMPARE(a.ProductPrice, "$5");
    QCOMPARE(a.ProductDescription, "d1\nd2");
    QCOMPARE(a.BusinessAddress, QString(300, u'a')); // a long text

    // "Plain" stores neither background.
    w.PlainRadio->setChecked(true);
    w.storeAnswers(a);
    QVERIFY(!a.ColouredBackground && !a.GraphicBackground);

    // Finish fills the program's answers and writes the page.
    w.FinishClick();
    QCOMPARE(wizardAnswers().ProductCode, "pc1");
    // The product row puts code, price and description in three cells, with the description's line
    // break kept as it was typed.
    QVERIFY(form->activeEditor()->Lines().text().contains("<TR><TD>pc1</TD><TD>$5</TD><TD>d1\nd2</TD></TR>"));
}

void TestWizards::personalLeavesOtherAnswers()
{
    WizardAnswers& a = wizardAnswers();
    a.ProductCode = "kept";
    a.LinksIntro = "kept too";
    TPersonalWizard w(*form, nullptr);
    w.NameEdit->setText("Ann");
    w.FinishClick();
    QCOMPARE(a.ProductCode, "kept");
    QCOMPARE(a.LinksIntro, "kept too");
    QCOMPARE(a.UserName.text(), "Ann");
}

void TestWizards::uncheckedFieldStillWritten()
{
    TPersonalWizard w(*form, nullptr);
    w.IncludeImageBox->setChecked(true);
    w.ImageEdit->setText("me.png");
    w.IncludeImageBox->setChecked(false);
    QVERIFY(!w.ImageEdit->isEnabled());
    w.FinishClick();
    QVERIFY(linesOf(form->activeEditor()).contains("<IMG SRC=\"me.png\" ALT=\"[IMAGE]\">"));
}

void TestWizards::checkBoxGovernsFields()
{
    TPersonalWizard w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Five Next calls go from step 1 to step 6, the Links page.
    for (int n = 2; n <= 6; ++n)
        w.Next();
    QCOMPARE(headingOf(w), "Web Page Links");
    // Disabled fields show a silver base colour, so the colour change confirms the enabled state
    // visually.
    const QColor silver(192, 192, 192);
    QCOMPARE(w.SiteUrlEdit->palette().color(QPalette::Base), silver);
    // Checking the site box enables only the site group and focuses its URL field; the page-link
    // fields stay disabled.
    w.SiteBox->click();
    for (QWidget* f : std::initializer_list<QWidget*>{w.SiteUrlEdit, w.SiteCaptionEdit, w.SiteBrowse})
        QVERIFY(f->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w.SiteUrlEdit);
    QVERIFY(w.SiteUrlEdit->palette().color(QPalette::Base) != silver);
    QVERIFY(!w.PageUrlEdit->isEnabled());
    w.SiteBox->click();
    for (QWidget* f : std::initializer_list<QWidget*>{w.SiteUrlEdit, w.SiteCaptionEdit, w.SiteBrowse})
        QVERIFY(!f->isEnabled());
    QCOMPARE(w.SiteCaptionEdit->palette().color(QPalette::Base), silver);
}

void TestWizards::backgroundChoice_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("graphicField");
    QTest::addColumn<bool>("colourButton");
    QTest::newRow("None") << "NoneRadio" << false << false;
    QTest::newRow("Plain") << "PlainRadio" << false << false;
    QTest::newRow("Coloured") << "ColouredRadio" << false << true;
    QTest::newRow("Graphic") << "GraphicRadio" << true << false;
}

void TestWizards::backgroundChoice()
{
    QFETCH(QString, choice);
    QFETCH(bool, graphicField);
    QFETCH(bool, colourButton);
    TPersonalWizard w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Two Next calls reach the Background page.
    w.Next();
    w.Next();
    // From the graphic choice, which enables most, to the one tested.
    w.GraphicRadio->click();
    // Found by object name, so the names in the data rows must match the radio buttons' object
    // names.
    w.findChild<QRadioButton*>(choice)->click();
    QCOMPARE(w.GraphicEdit->isEnabled(), graphicField);
    QCOMPARE(w.GraphicBrowse->isEnabled(), graphicField);
    QCOMPARE(w.ColourButton->isEnabled(), colourButton);
    if (graphicField)
        QCOMPARE(QApplication::focusWidget(), w.GraphicEdit);
}

void TestWizards::colourButtonSetsTheAnswer()
{
    TPersonalWizard w(*form, nullptr);
    // The default colour is white, stored as six hex digits without a "#".
    QCOMPARE(w.backgroundColour(), "FFFFFF");
    w.ColouredRadio->setChecked(true);
    whenModal<TColourPicker>([](TColourPicker* picker) {
        picker->HtmlCode->setText("#12ab34");
        picker->InsertBtn->click();
    });
    w.ColourClick();
    // "#12ab34" is stored without the "#" and in upper case.
    QCOMPARE(w.backgroundColour(), "12AB34");
    // A cancelled picker keeps the colour; nothing goes into any document.
    whenModal<TColourPicker>([](TColourPicker* picker) {
        picker->HtmlCode->setText("#000000");
        picker->CancelBtn->click();
    });
    w.ColourClick();
    QCOMPARE(w.backgroundColour(), "12AB34");
    // A colour name typed in the picker's code field counts as its colour.
    whenModal<TColourPicker>([](TColourPicker* picker) {
        picker->HtmlCode->setText("navy");
        picker->InsertBtn->click();
    });
    w.ColourClick();
    // The colour name "navy" is stored as its hex value, 000080.
    QCOMPARE(w.backgroundColour(), "000080");
    // Picking colours changed no tab count, so the picker wrote into no document.
    QCOMPARE(form->PageControl1->count(), 0);

    w.FinishClick();
    // The stored colour is written with a "#" in front as the body's BGCOLOR.
    QVERIFY(linesOf(form->activeEditor()).contains("<BODY BGCOLOR=\"#000080\">"));
}

void TestWizards::browseButtonsFillTheirFields()
{
    TBusinessWizard w(*form, nullptr);
    // With a built URL set, each browse button puts that URL into its own field, even though the
    // URL builder is rejected each time.
    LastBuiltUrl::set("http://built.example/a.gif");
    for (QPushButton* browse : {w.ImageBrowse, w.SiteBrowse, w.PageBrowse}) {
        whenModal<TUrlBuilder>([](TUrlBuilder* builder) { builder->reject(); });
        browse->click();
    }
    QCOMPARE(w.ImageEdit->text(), "http://built.example/a.gif");
    QCOMPARE(w.SiteUrlEdit->text(), "http://built.example/a.gif");
    QCOMPARE(w.PageUrlEdit->text(), "http://built.example/a.gif");
}

void TestWizards::addressLinesGetBreakMarks()
{
    TBusinessWizard w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Eight Next calls go from step 1 to step 9, the Business Address page.
    for (int n = 2; n <= 9; ++n)
        w.Next();
    QCOMPARE(QApplication::focusWidget(), w.AddressMemo);
    QTest::keyClicks(w.AddressMemo, "1 Quay");
    QTest::keyClick(w.AddressMemo, Qt::Key_Return);
    QTest::keyClicks(w.AddressMemo, "Port Town");
    // Key_Enter is the keypad key; both it and Return add "<BR>" before the line break.
    QTest::keyClick(w.AddressMemo, Qt::Key_Enter);
    QCOMPARE(w.AddressMemo->toPlainText(), "1 Quay<BR>\nPort Town<BR>\n");
    QVERIFY(w.isVisible()); // Enter in the memo is not the default button's
    w.FinishClick();
    // In the page, the address text is followed by an empty line and then a rule.
    QVERIFY(form->activeEditor()->Lines().text().contains("\n1 Quay<BR>\nPort Town<BR>\n\n<HR>\n"));
}

void TestWizards::linksWizard()
{
    // The e-mail line at the end of the links page is built from these shared answers.
    wizardAnswers().UserName = "Boats Ltd";
    wizardAnswers().UserEmail = "sales@boats.example";
    form->CreateNewTab(true);
    // The document already has one line, so the page is appended after it and its TITLE line moves
    // from index 10 to 11.
    form->activeEditor()->Lines().setText("<P>before</P>");
    TLinksWiz w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.windowTitle(), "Links Wizard");
    QCOMPARE(QApplication::focusWidget(), w.IntroMemo);
    QVERIFY(w.okButton()->isDefault());
    QCOMPARE(w.okButton()->toolTip(), "Exit and create the site links page");
    QTest::keyClicks(w.IntroMemo, "Sites we like");
    w.TitleEdit->setText("Links");
    w.LinkDescEdit->setText("Sails");
    w.LinkEdit->setText("http://sails.example/");
    w.okButton()->click();
    QVERIFY(!w.isVisible());
    const QStringList lines = linesOf(form->activeEditor());
    QCOMPARE(lines.first(), "<P>before</P>");
    QCOMPARE(lines.at(11), "<TITLE>Links</TITLE>");
    QVERIFY(lines.contains("Sites we like"));
    QVERIFY(lines.contains("<A HREF=\"http://sails.example/\">Sails</A>"));
    QVERIFY(lines.contains("<ADDRESS>Any problems or comments please e-mail <A HREF=\"mailto:sales@boats.example\">"
                           "Boats Ltd</A></ADDRESS>"));
    // OK also stores the link URL in the shared answers.
    QCOMPARE(wizardAnswers().LinkUrl, "http://sails.example/");

    // Cancel writes nothing.
    const QString before = form->activeEditor()->Lines().text();
    TLinksWiz again(*form, nullptr);
    again.show();
    again.TitleEdit->setText("Other");
    again.cancelButton()->click();
    QCOMPARE(form->activeEditor()->Lines().text(), before);
    // The Title stays what the first run stored, so Cancel stores nothing either.
    QCOMPARE(wizardAnswers().Title.text(), "Links");
}

void TestWizards::linksBrowseKeepsFieldWithoutUrl()
{
    TLinksWiz w(*form, nullptr);
    // With no built URL (init cleared it), a rejected builder leaves the typed text.
    w.LinkEdit->setText("mine.html");
    whenModal<TUrlBuilder>([](TUrlBuilder* builder) { builder->reject(); });
    w.BrowseBtn->click();
    QCOMPARE(w.LinkEdit->text(), "mine.html");
    LastBuiltUrl::set("http://built.example/");
    whenModal<TUrlBuilder>([](TUrlBuilder* builder) { builder->reject(); });
    w.BrowseBtn->click();
    QCOMPARE(w.LinkEdit->text(), "http://built.example/");
}

void TestWizards::clockDialog()
{
    whenModal<TClockDlg>([](TClockDlg* d) {
        QCOMPARE(d->SizeCombo->currentText(), "24pt");
        QCOMPARE(d->ColourEdit->text(), "#000000");
        d->SizeCombo->setEditText("3em");
        d->ColourEdit->setText("navy");
        d->okButton()->click();
    });
    startNewItem(*form, NewItem::Clock, nullptr);
    const QStringList lines = linesOf(form->activeEditor());
    QCOMPARE(lines.first(), "<!-- Dynamic HTML Clock for use with MS Internet Explorer -->");
    QVERIFY(lines.contains(
        "<div id=Clock align=center style=\"font-family: Verdana; font-size: 3em; color:navy\">&nbsp;</div>"));
    QCOMPARE(lines.last(), "</HTML>");
    QCOMPARE(lines.count("</HTML>"), 2); // the page's own, then the footer's

    // The next clock of the run starts from these answers.
    whenModal<TClockDlg>([](TClockDlg* d) {
        QCOMPARE(d->SizeCombo->currentText(), "3em");
        QCOMPARE(d->ColourEdit->text(), "navy");
        d->cancelButton()->click();
    });
    const QString before = form->activeEditor()->Lines().text();
    startNewItem(*form, NewItem::Clock, nullptr);
    QCOMPARE(form->activeEditor()->Lines().text(), before);
}

void TestWizards::rollOverDialog()
{
    TRollOverDlg d(*form, nullptr);
    // The empty line and the line of spaces are dropped, so three items are stored.
    d.ItemsMemo->setPlainText("Home\n\n  \nNews@\nLast");
    WizardAnswers a;
    d.storeAnswers(a);
    QCOMPARE(a.RollOverCount, 4);
    // With NewLineBox checked, each item gets "@" appended, even one that already ends with "@".
    QCOMPARE(a.RollOverItems[0].text, "Home@");
    QCOMPARE(a.RollOverItems[1].text, "News@@");
    QCOMPARE(a.RollOverItems[2].text, "Last@");
    d.NewLineBox->setChecked(false);
    d.storeAnswers(a);
    // With the box unchecked, items are stored as they were typed.
    QCOMPARE(a.RollOverItems[0].text, "Home");
    QCOMPARE(a.RollOverItems[1].text, "News@");

    // More than the page holds: told, and the first ones written.
    QStringList many;
    // 60 items, more than the 49 the page holds.
    for (int i = 1; i <= 60; ++i)
        many << QString("Item %1").arg(i);
    d.ItemsMemo->setPlainText(many.join('\n'));
    d.NewLineBox->setChecked(true);
    d.show();
    d.okButton()->click();
    // One message is shown, and only the first 49 items become span lines.
    QCOMPARE(env->prompts.messages(), QStringList{"The list holds at most 49 items: the first 49 are written."});
    const QStringList lines = linesOf(form->activeEditor());
    QCOMPARE(lines.count("<span class=Item>Item 49</span><BR>"), 1);
    QCOMPARE(lines.filter("<span class=Item>").size(), 49);
    QVERIFY(!lines.contains("<span class=Item>Item 50</span><BR>"));
}

void TestWizards::newItems_data()
{
    QTest::addColumn<NewItem>("item");
    QTest::addColumn<QString>("dialog"); // the window it shows, closed by its close box
    QTest::addColumn<bool>("writes");
    QTest::newRow("clock") << NewItem::Clock << "TClockDlg" << false;
    QTest::newRow("contents") << NewItem::ContentsPage << "" << true;
    QTest::newRow("glossary") << NewItem::GlossaryPage << "" << true;
    QTest::newRow("rollover") << NewItem::RollOver << "TRollOverDlg" << false;
    QTest::newRow("business") << NewItem::BusinessPage << "TBusinessWizard" << false;
    QTest::newRow("links") << NewItem::LinksPage << "TLinksWiz" << false;
    QTest::newRow("personal") << NewItem::PersonalPage << "TPersonalWizard" << false;
    QTest::newRow("slide show") << NewItem::SlideShow << "TSlideShowWizard" << false;
    QTest::newRow("channel") << NewItem::ChannelButton << "TChannelWiz" << false;
    QTest::newRow("frames") << NewItem::Frames << "TFrameWizard" << false;
    QTest::newRow("icq") << NewItem::Icq << "TICQWizard" << false;
    QTest::newRow("play list") << NewItem::PlayList << "TPlayListWizard" << false;
    QTest::newRow("site rating") << NewItem::SiteRating << "TRatingsWiz" << false;
}

void TestWizards::newItems()
{
    QFETCH(NewItem, item);
    QFETCH(QString, dialog);
    QFETCH(bool, writes);
    // Passed as the parent for whatever window the item shows.
    QWidget parent;
    QString shown;
    // The handler catches any modal dialog, records its object name and closes it through the
    // close box; without a dialog name, no handler is set and shown stays empty.
    if (!dialog.isEmpty())
        whenModal<QDialog>([&shown](QDialog* d) {
            shown = d->objectName();
            d->close();
        });
    startNewItem(*form, item, &parent);
    QCOMPARE(shown, dialog);
    QCOMPARE(form->PageControl1->count(), writes ? 1 : 0);
    // Closing a window by its close box asks nothing.
    QVERIFY(env->prompts.asked.isEmpty());
}

void TestWizards::previews()
{
    // newItemPreview returns a page's lines without writing them into any document.
    const QStringList contents = newItemPreview(NewItem::ContentsPage);
    QCOMPARE(contents.mid(0, 3), (QStringList{"<HTML>", "<BODY>", "<CENTER><H1>Contents Page</H1></CENTER>"}));
    QCOMPARE(contents.mid(contents.size() - 3), (QStringList{"</UL>", "</BODY>", "</HTML>"}));
    // 19 lines: the two opening tags, 15 body lines, and the two closing tags.
    QCOMPARE(contents.size(), 2 + 15 + 2);

    const QStringList glossary = newItemPreview(NewItem::GlossaryPage);
    QCOMPARE(glossary.mid(0, 3), (QStringList{"<HTML>", "<BODY>", "<H1>"}));
    QCOMPARE(glossary.mid(glossary.size() - 3), (QStringList{"<P>", "</BODY>", "</HTML>"}));

    // The clock preview takes its font size from the shared answers.
    wizardAnswers().ClockFontSize = "18pt";
    const QStringList clock = newItemPreview(NewItem::Clock);
    QCOMPARE(clock.first(), "<HTML>");
    QVERIFY(clock.at(1).startsWith("<BODY TOPMARGIN=0"));
    QVERIFY(clock.at(3).contains("font-size: 18pt;"));
    QCOMPARE(clock.mid(clock.size() - 2), (QStringList{"</BODY>", "</HTML>"}));
    // The preview has no "Created On" footer.
    QVERIFY(!clock.join('\n').contains("Created On"));

    // These items give no preview, only an empty list.
    for (NewItem other : {NewItem::RollOver, NewItem::SlideShow, NewItem::PersonalPage, NewItem::LinksPage})
        QVERIFY(newItemPreview(other).isEmpty());
    // A preview writes nothing.
    QCOMPARE(form->PageControl1->count(), 0);
}

QTEST_MAIN(TestWizards)
#include "tst_wizards.moc"
