// The frame, playlist, slide show and ratings wizards: what they write, and
// how their pages are walked.
#include "app/DocumentTab.h"
#include "app/Extensions.h"
#include "app/TMainForm.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"
#include "wizards/FramesetPage.h"
#include "wizards/PlayListPage.h"
#include "wizards/RatingLabel.h"
#include "wizards/TFrameWizard.h"
#include "wizards/TPlayListWizard.h"
#include "wizards/TRatingsWiz.h"
#include "wizards/TSlideShowWizard.h"
#include "wizards/WizardAnswers.h"
#include "wizards/WizardLayoutCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <functional>
#include <memory>

using platform::Prompts;

Q_DECLARE_METATYPE(FrameInfo)
Q_DECLARE_METATYPE(RatingChoices)

namespace {

// Copies the editor's lines one by one into a QStringList, so a whole document can be checked with
// one QCOMPARE that prints the entries which differ.
QStringList linesOf(const platform::TSyntaxMemo* memo)
{
    QStringList lines;
    for (int i = 0; i < memo->Lines().count(); ++i)
        lines << memo->Lines().at(i);
    return lines;
}

// step() counts pages from 1, the welcome page being step 1 (one Next gives step 2 in cancelAsks),
// and page() is indexed the same way. A page without a label named "Heading" yields an empty
// string, so a mismatch shows up as a failed comparison rather than a null dereference.
QString heading(const WizardFrame& w)
{
    auto* label = w.page(w.step())->findChild<QLabel*>(QStringLiteral("Heading"));
    return label ? label->text() : QString();
}

// Returns an item with no owner; setItem hands it to the table, which deletes it later.
QTableWidgetItem* item(const QString& text)
{
    return new QTableWidgetItem(text);
}

} // namespace

// Each slot runs between init() and cleanup(), so it gets its own TestEnvironment and TMainForm.
// The shared wizardAnswers() object is reset in init() as well, because the slide show wizard and
// its test read and write that global directly.
class TestMoreWizards : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void frameset_data();
    void frameset();
    void frameWizardWritesTheFrames();
    void frameWizardCounts();
    void frameWizardClear();

    void playListPage_data();
    void playListPage();
    void playListWizard();

    void slideCountLimits_data();
    void slideCountLimits();
    void slideShowWizard();
    void slideShowRefusesABadCount();

    void ratingLabel_data();
    void ratingLabel();
    void ratingLevelsPerCategory();
    void ratingsWizardWalk();

    void cancelAsks_data();
    void cancelAsks();
    void layoutAndAccelerators_data();
    void layoutAndAccelerators();

private:
    // Created before form in init() and released after it in cleanup(), so the form never outlives
    // the settings and scripted prompts it was built against.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TMainForm> form;
};

void TestMoreWizards::initTestCase()
{
    // Runs once, before the first test, so every form that init() builds is made after the
    // extensions are cleared.
    clearExtensions();
}

void TestMoreWizards::init()
{
    env = std::make_unique<TestEnvironment>();
    // Written before TMainForm is constructed, so the value is already in place when the form
    // starts up.
    WriteSetting(ConfigurationKey, "Editor", SettingKind::String, "NO", "FirstRun");
    // Restores the default answers; without it, values one test left in the global would carry
    // into the next.
    wizardAnswers() = WizardAnswers();
    // An empty argument list, so the form opens no files; ratingsWizardWalk and cancelAsks rely on
    // the tab count starting at 0.
    form = std::make_unique<TMainForm>(QStringList{});
}

void TestMoreWizards::cleanup()
{
    // The form goes first, while the environment it was built in still exists.
    form.reset();
    env.reset();
}

// --- frames ---

void TestMoreWizards::frameset_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<FrameInfo>>("frames");
    QTest::addColumn<QStringList>("lines");
    // The third and fourth numbers are the margins: "side" is made with 5 and 7 and written as
    // MARGINHEIGHT=7 MARGINWIDTH=5, so the third is the width and the fourth the height. The
    // string becomes the SCROLLING value and a final true adds NORESIZE.
    const FrameInfo top = FrameInfo::make("top", "a.htm", 0, 0, "YES", false);
    const FrameInfo side = FrameInfo::make("side", "b.htm", 5, 7, "NO", true);
    // With type ROWS the row count fills the other attribute with equal shares: 2 rows give 100 /
    // 2 = 50, written as "50%,50%", while the type's own attribute is "100%" in every row here.
    // The column count of 0 plays no part.
    QTest::newRow("two rows") << "ROWS" << 2 << 0 << QList<FrameInfo>{top, side}
                              << QStringList{"<FRAMESET ROWS=\"100%\" COLS=\"50%,50%\">",
                                             "   <FRAME NAME=\"top\" SRC=\"a.htm\" SCROLLING=\"YES\" MARGINHEIGHT=0 MARGINWIDTH=0>",
                                             "   <FRAME NAME=\"side\" SRC=\"b.htm\" SCROLLING=\"NO\" MARGINHEIGHT=7 MARGINWIDTH=5 NORESIZE>",
                                             "</FRAMESET>"};
    // Shares are whole numbers: 100 / 3 = 33, so the three columns add up to 99%. An empty frame
    // list writes only the opening and closing tags.
    QTest::newRow("three columns, none confirmed")
        << "COLS" << 0 << 3 << QList<FrameInfo>{}
        << QStringList{"<FRAMESET COLS=\"100%\" ROWS=\"33%,33%,33%\">", "</FRAMESET>"};
    // Only the count that matches the type is read: with COLS the 4 rows are ignored and the
    // single column gives one share of 100%.
    QTest::newRow("the other count is not used") << "COLS" << 4 << 1 << QList<FrameInfo>{}
                                                 << QStringList{"<FRAMESET COLS=\"100%\" ROWS=\"100%\">", "</FRAMESET>"};
    // A count of 0 gives an empty attribute rather than a division by zero.
    QTest::newRow("no rows") << "ROWS" << 0 << 2 << QList<FrameInfo>{}
                             << QStringList{"<FRAMESET ROWS=\"100%\" COLS=\"\">", "</FRAMESET>"};
    // Nine rows give 100 / 9 = 11 each, the largest count these rows check.
    QTest::newRow("nine rows") << "ROWS" << 9 << 0 << QList<FrameInfo>{}
                               << QStringList{"<FRAMESET ROWS=\"100%\" COLS=\"11%,11%,11%,11%,11%,11%,11%,11%,11%\">",
                                              "</FRAMESET>"};
}

void TestMoreWizards::frameset()
{
    QFETCH(QString, type);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QList<FrameInfo>, frames);
    QFETCH(QStringList, lines);
    // framesetLines builds the tag lines alone, with no wizard or editor involved.
    QCOMPARE(framesetLines(type, rows, columns, frames), lines);
}

void TestMoreWizards::frameWizardWritesTheFrames()
{
    // The editor already holds text, so the test can see the wizard append after it; the tab count
    // of 1 checked after Finish shows no new tab is opened.
    form->CreateNewTab(true);
    form->activeEditor()->Lines().setText("<!-- mine -->");
    TFrameWizard w(*form, nullptr);
    w.show();
    // The focus checks below need the wizard to be the active window, or focusWidget() would not
    // report its fields.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.windowTitle(), "Frame Wizard");
    // ROWS is the type before the Frame Type page is ever shown.
    QCOMPARE(w.frameType(), "ROWS");
    // Two Next calls: from the welcome page to Frame Type, then on to Number of Frames.
    w.Next();
    QCOMPARE(heading(w), "Frame Type");
    w.Next();
    QCOMPARE(heading(w), "Number of Frames");
    // The chosen type decides which count field is enabled; the other field and its label are
    // disabled.
    QVERIFY(w.RowsEdit->isEnabled() && w.RowsLabel->isEnabled());
    QVERIFY(!w.ColumnsEdit->isEnabled() && !w.ColumnsLabel->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w.RowsEdit);
    QCOMPARE(w.RowsEdit->maximum(), TFrameWizard::MaxFrames);
    // Two rows, so the information page asks for frame 1 and then frame 2.
    w.RowsEdit->setValue(2);
    w.Next();
    QCOMPARE(heading(w), "Frame Information");
    QCOMPARE(QApplication::focusWidget(), w.NameEdit);
    QCOMPARE(w.ScrollingCombo->currentText(), "YES");
    QCOMPARE(w.currentFrame(), 1);

    // Typed through key events, as a user would, rather than set directly.
    QTest::keyClicks(w.NameEdit, "top");
    w.UrlEdit->setText("a.htm");
    // Confirming frame 1 moves to frame 2, empties the name and URL fields and puts focus back on
    // the name. framesConfirmed() still reads 0 here and 2 after the second Ok, so the count only
    // reflects a complete set.
    w.OkBtn->click();
    QCOMPARE(w.currentFrame(), 2);
    QCOMPARE(w.FrameGroup->title(), " Frame No. 2 ");
    QCOMPARE(w.NameEdit->text(), QString());
    QCOMPARE(w.UrlEdit->text(), QString());
    QCOMPARE(QApplication::focusWidget(), w.NameEdit);
    QCOMPARE(w.framesConfirmed(), 0);

    w.NameEdit->setText("main");
    w.UrlEdit->setText("b.htm");
    w.MarginWidthEdit->setValue(4);
    w.ScrollingCombo->setCurrentText("AUTO");
    w.NoResizeBox->setChecked(true);
    // Frame 2 was the last of two, so Ok turns off.
    w.OkBtn->click();
    QVERIFY(!w.OkBtn->isEnabled());
    QCOMPARE(w.framesConfirmed(), 2);
    // Ok while disabled changes nothing.
    w.OkClick();
    QCOMPARE(w.framesConfirmed(), 2);

    // Frame 2 changed only the margin width, so its line reads MARGINHEIGHT=0 MARGINWIDTH=4, the
    // height at 0 like frame 1's untouched margins. Finish hides the wizard and writes into the
    // existing tab.
    w.FinishClick();
    QVERIFY(!w.isVisible());
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(linesOf(form->activeEditor()),
             (QStringList{"<!-- mine -->", "<FRAMESET ROWS=\"100%\" COLS=\"50%,50%\">",
                          "   <FRAME NAME=\"top\" SRC=\"a.htm\" SCROLLING=\"YES\" MARGINHEIGHT=0 MARGINWIDTH=0>",
                          "   <FRAME NAME=\"main\" SRC=\"b.htm\" SCROLLING=\"AUTO\" MARGINHEIGHT=0 MARGINWIDTH=4 NORESIZE>",
                          "</FRAMESET>"}));
}

void TestMoreWizards::frameWizardCounts()
{
    // No tab is created first; after Finish the test expects an Untitled tab, so the wizard makes
    // one when the form has none.
    TFrameWizard w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Next();
    // Choosing the columns radio changes frameType() at once, before the page is left.
    w.ColumnsRadio->setChecked(true);
    QCOMPARE(w.frameType(), "COLS");
    w.Next();
    QVERIFY(!w.RowsEdit->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w.ColumnsEdit);
    // No count: the wizard says so and stays; a count of the other type
    // alone does not do either.
    w.RowsEdit->setValue(3);
    // The inactive rows field was given a value programmatically; it must not count as a column
    // count. The Next button is clicked, not Next(), so the check the button runs before leaving
    // the page is exercised, and the wizard stays on step 3, the Number of Frames page.
    w.nextButton()->click();
    QCOMPARE(w.step(), 3);
    QCOMPARE(env->prompts.messages(), QStringList{"Please enter the number of columns or rows"});
    QCOMPARE(env->prompts.asked.last().kind, Prompts::Kind::Information);
    // Typing beyond the list's nine frames is refused by the field.
    w.ColumnsEdit->clear();
    // QSpinBox validates keystrokes against its range, so typing "12" cannot leave a value above
    // MaxFrames.
    QTest::keyClicks(w.ColumnsEdit, "12");
    QVERIFY(w.ColumnsEdit->value() <= TFrameWizard::MaxFrames);
    w.ColumnsEdit->setValue(3);
    w.Next();
    QCOMPARE(w.step(), 4);
    // Only frame 1 of the 3 is confirmed.
    w.OkClick();
    // Finish before the last frame: the frameset has no frame.
    w.FinishClick();
    // With frames still undescribed the set is incomplete and no FRAME line is written; the 3
    // columns give 100 / 3 = 33 per share.
    QCOMPARE(linesOf(form->activeEditor()),
             (QStringList{"<FRAMESET COLS=\"100%\" ROWS=\"33%,33%,33%\">", "</FRAMESET>"}));
    QVERIFY(form->PageControl1->tabText(0).startsWith("Untitled"));
}

void TestMoreWizards::frameWizardClear()
{
    // The wizard is never shown here; Next() and the buttons work on the hidden dialog, and no
    // focus is checked.
    TFrameWizard w(*form, nullptr);
    w.Next();
    w.Next();
    w.RowsEdit->setValue(2);
    w.Next();
    // Frame 1 is confirmed with empty fields, then frame 2 as "second"; Ok turns off once both are
    // in.
    w.OkClick();
    w.NameEdit->setText("second");
    w.OkClick();
    QVERIFY(!w.OkBtn->isEnabled());
    w.NameEdit->setText("x");
    w.ScrollingCombo->setCurrentText("NO");
    w.NoResizeBox->setChecked(true);
    // Clear goes back to frame 1 and restores the field defaults: margins of 1, scrolling YES,
    // resize allowed, and Ok enabled again. The group title keeps the text it had.
    w.ClearBtn->click();
    QCOMPARE(w.currentFrame(), 1);
    QVERIFY(w.OkBtn->isEnabled());
    QCOMPARE(w.NameEdit->text(), QString());
    QCOMPARE(w.MarginWidthEdit->value(), 1);
    QCOMPARE(w.MarginHeightEdit->value(), 1);
    QCOMPARE(w.ScrollingCombo->currentText(), "YES");
    QVERIFY(!w.NoResizeBox->isChecked());
    QCOMPARE(w.FrameGroup->title(), " Frame No. 2 ");
    // Describing frame 1 again replaces it.
    w.NameEdit->setText("first");
    // frameset() holds the FRAMESET tag at index 0 and one line per frame after it, so index 1 is
    // frame 1. The prefixes compared are three spaces, the 12 characters of the tag and NAME=,
    // then the quoted name: 3 + 12 + 7 = 22 for "first", 23 for "second".
    w.OkClick();
    QCOMPARE(w.frameset().at(1).left(22), "   <FRAME NAME=\"first\"");
    QCOMPARE(w.frameset().at(2).left(23), "   <FRAME NAME=\"second\"");

    // The queued answer is what the scripted file dialog returns; the browse button beside the
    // name field writes it into NameEdit, and the dialog is asked with the HTML filter. Nothing is
    // queued for the second click.
    env->prompts.answer(QString("/home/me/site/left.htm"));
    w.NameBrowse->click();
    QCOMPARE(w.NameEdit->text(), "/home/me/site/left.htm");
    QCOMPARE(env->prompts.asked.last().filter, "HTML Files|*.HTML;*.HTM;*.ASP|All Files|*.*");
    // Cancelled: the field keeps its text.
    w.NameBrowse->click();
    QCOMPARE(w.NameEdit->text(), "/home/me/site/left.htm");
}

// --- playlist ---

void TestMoreWizards::playListPage_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QList<QStringList>>("entries");
    QTest::addColumn<QStringList>("table");
    // Empty headings and all-empty entries are dropped: the third heading is blank and the middle
    // entry has no text, so the table gets two heading cells and two entry rows. Without video the
    // H1 reads CD PlayList.
    QTest::newRow("two headings, two entries")
        << false << QStringList{"Name", "Title", ""}
        << QList<QStringList>{{"Ann", "Songs", ""}, {"", "", ""}, {"Bob", "Tunes", ""}}
        << QStringList{"<H1>CD PlayList</H1>", "<TR><TH>Name</TH><TH>Title</TH></TR>",
                       "<TR><TD>Ann</TD><TD>Songs</TD></TR>", "<TR><TD>Bob</TD><TD>Tunes</TD></TR>"};
    // Blanks are skipped rather than kept as empty cells: the headings become Name and Date, and
    // the entry's empty first cell is dropped, leaving "Film" as its only cell.
    QTest::newRow("a gap in the headings and the cells")
        << true << QStringList{"Name", "", "Date"} << QList<QStringList>{{"", "Film"}}
        << QStringList{"<H1>Video PlayList</H1>", "<TR><TH>Name</TH><TH>Date</TH></TR>", "<TR><TD>Film</TD></TR>"};
    // With no heading and one empty entry, a heading row and an entry row are still written, each
    // as an empty TR pair.
    QTest::newRow("no entry") << false << QStringList{} << QList<QStringList>{{"", ""}}
                              << QStringList{"<H1>CD PlayList</H1>", "<TR></TR>", "<TR></TR>"};
}

void TestMoreWizards::playListPage()
{
    QFETCH(bool, video);
    QFETCH(QStringList, headings);
    QFETCH(QList<QStringList>, entries);
    QFETCH(QStringList, table);
    // Only the title is set; every other answer keeps its default.
    WizardAnswers answers;
    answers.Title = QString("My Music");
    const PageStamp stamp = currentPageStamp(platform::TextEncoding());
    // The leading :: reaches the free function; inside a member the unqualified name would find
    // this slot, TestMoreWizards::playListPage.
    const QStringList page = ::playListPage(answers, stamp, video, headings, entries);
    QCOMPARE(page.first(), "<HTML>");
    QVERIFY(page.contains("<TITLE>My Music</TITLE>"));
    QCOMPARE(page.last(), "</HTML>");
    // Every later position is counted from the H1 line: the two lines before it open the paragraph
    // and the centred block, the three after it lead to the TABLE tag, the heading row is at h1 +
    // 4, the copy comment at h1 + 5 and the entry rows start at h1 + 6.
    const qsizetype h1 = page.indexOf(table.first());
    QVERIFY(h1 > 0);
    // mid(h1 - 2, 6) covers h1 - 2 through h1 + 3, everything from the paragraph tag up to the
    // TABLE tag.
    QCOMPARE(page.mid(h1 - 2, 6),
             (QStringList{"<P>", "<CENTER>", table.first(), "<P>", "<!-- You can adjust the table properties below -->",
                          "<TABLE BORDER=1 CELLPADDING=1 WIDTH=\"100%\">"}));
    QCOMPARE(page.at(h1 + 4), table.at(1));
    QCOMPARE(page.at(h1 + 5),
             "<!-- If you want to add more playlist enteries, copy and paste the below line -->");
    // table holds the H1 line, the heading row and then the entry rows; mid(2) keeps the entry
    // rows alone, and the three closing lines must follow straight after them.
    const QStringList rows = table.mid(2);
    QCOMPARE(page.mid(h1 + 6, rows.size()), rows);
    QCOMPARE(page.mid(h1 + 6 + rows.size(), 3), (QStringList{"</TABLE>", "</CENTER>", "<P>"}));
}

void TestMoreWizards::playListWizard()
{
    TPlayListWizard w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.windowTitle(), "Playlist Wizard");
    // CD is selected until the user changes it.
    QVERIFY(w.CdRadio->isChecked());
    w.Next();
    w.VideoRadio->setChecked(true);
    w.Next();
    QCOMPARE(heading(w), "Playlist Headings");
    // The headings grid takes focus on arrival: 50 rows of one column, one heading per row.
    QCOMPARE(QApplication::focusWidget(), w.HeadingsGrid);
    QCOMPARE(w.HeadingsGrid->rowCount(), 50);
    QCOMPARE(w.HeadingsGrid->columnCount(), 1);
    w.HeadingsGrid->setItem(0, 0, item("Name"));
    w.HeadingsGrid->setItem(1, 0, item("Title"));
    // Row 2 stays empty. The written heading row still lists Year after Title, while the
    // information grid below gets only 2 columns, one for each heading before the blank row.
    w.HeadingsGrid->setItem(3, 0, item("Year")); // past the gap
    w.Next();
    QCOMPARE(heading(w), "Playlist information");
    QCOMPARE(w.InfoGrid->columnCount(), 2);
    // Row 0 of the information grid holds the headings; entries start at row 1.
    QCOMPARE(w.InfoGrid->item(0, 0)->text(), "Name");
    QCOMPARE(w.InfoGrid->item(0, 1)->text(), "Title");
    w.InfoGrid->setItem(1, 0, item("Ann"));
    w.InfoGrid->setItem(1, 1, item("Rain"));
    w.InfoGrid->setItem(2, 0, item("Bob"));
    // Bob's row dragged above Ann's.
    w.InfoGrid->verticalHeader()->moveSection(2, 1);
    // moveSection changes only the visual order, and entries() follows what the user sees, so Bob
    // comes first. His missing title is kept as an empty string here but dropped from the written
    // row.
    QCOMPARE(w.entries().first(), (QStringList{"Bob", ""}));
    w.Next();
    QCOMPARE(heading(w), "Web Page Finished");
    // On the last page only Finish remains, so Next is disabled.
    QVERIFY(!w.nextButton()->isEnabled());
    w.FinishClick();
    const QStringList lines = linesOf(form->activeEditor());
    const qsizetype h1 = lines.indexOf("<H1>Video PlayList</H1>");
    QVERIFY(h1 > 0);
    // h1 + 4 and h1 + 6 follow the layout checked in playListPage: heading row, copy comment, then
    // the entries.
    QCOMPARE(lines.at(h1 + 4), "<TR><TH>Name</TH><TH>Title</TH><TH>Year</TH></TR>");
    QCOMPARE(lines.mid(h1 + 6, 3),
             (QStringList{"<TR><TD>Bob</TD></TR>", "<TR><TD>Ann</TD><TD>Rain</TD></TR>", "</TABLE>"}));
    QCOMPARE(lines.last(), "</HTML>");
}

// --- slide show ---

void TestMoreWizards::slideCountLimits_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("problem");
    // The limits are inclusive: 2 and 1000 give an empty string, meaning no problem, and one past
    // either end gives that end's message.
    QTest::newRow("1") << 1 << "Sorry, you must have 2 or more slides to create a slide show!";
    QTest::newRow("2") << 2 << "";
    QTest::newRow("1000") << 1000 << "";
    QTest::newRow("1001") << 1001 << "Sorry you can only have up to 1000 slides!";
}

void TestMoreWizards::slideCountLimits()
{
    QFETCH(int, count);
    QFETCH(QString, problem);
    QCOMPARE(TSlideShowWizard::countProblem(count), problem);
}

void TestMoreWizards::slideShowWizard()
{
    // Stale values are planted in the shared answers before the wizard is built; constructing it
    // must reset them, so the slide fields, SlideLeft (50) and SlidePosition ("absolute") start
    // fresh.
    wizardAnswers().Slides[5].imageLocation = "old.gif";
    wizardAnswers().SlideLeft = 7;
    TSlideShowWizard w(*form, nullptr);
    // A reference to the shared object: each check below sees what the wizard wrote the moment a
    // field changed, with no Finish needed.
    const WizardAnswers& a = wizardAnswers();
    QCOMPARE(a.Slides[5].imageLocation, QString());
    QCOMPARE(a.SlideLeft, 50);
    QCOMPARE(a.SlidePosition, "absolute");
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Next();
    QCOMPARE(heading(w), "Step One - Slide Show Properties");
    QCOMPARE(QApplication::focusWidget(), w.CountEdit);
    w.CountEdit->setValue(3);
    w.DelayEdit->setValue(4);
    // Duration and transition are stored as soon as the fields change. The transition is stored as
    // a number, 5 for "Wipe Down" and 23 for "Random", and the generated filter line at the end
    // carries transition=23.
    w.TransitionCombo->setCurrentText("Wipe Down");
    QCOMPARE(a.SlideDuration, 4);
    QCOMPARE(a.SlideTransition, 5);
    w.TransitionCombo->setCurrentText("Random");
    QCOMPARE(a.SlideTransition, 23);
    w.Next();
    QCOMPARE(heading(w), "Step Two - Presentation Layout");
    QCOMPARE(QApplication::focusWidget(), w.LeftEdit);
    // Typed values go past the arrows' 100.
    w.WidthEdit->clear();
    // A typed 640 is accepted and stored, though the arrows stop at 100; a step up from 640 then
    // gives 100, so stepping pulls the value back into the arrows' range.
    QTest::keyClicks(w.WidthEdit, "640");
    QCOMPARE(a.SlideWidth, 640);
    w.WidthEdit->stepUp();
    QCOMPARE(a.SlideWidth, 100);
    // textActivated is emitted directly, as when the user picks an entry; the text is stored as
    // shown, capital R included, and reaches the CSS as position:Relative.
    w.PositionCombo->textActivated("Relative");
    QCOMPARE(a.SlidePosition, "Relative");

    w.Next();
    QCOMPARE(heading(w), "Step Three - Slide Information (Slide 1)");
    QCOMPARE(QApplication::focusWidget(), w.LocationEdit);
    QTest::keyClicks(w.LocationEdit, "one.jpg");
    w.HtmlMemo->setPlainText("<P>first</P>");
    // All slides share step 4: Next on that step moves to the next slide, with empty fields, until
    // the count is reached, and then on to the Finished page.
    w.Next();
    QCOMPARE(w.step(), 4);
    QCOMPARE(heading(w), "Step Three - Slide Information (Slide 2)");
    QCOMPARE(w.LocationEdit->text(), QString());
    // Back to the properties and on again: the slides start from 1, which
    // keeps what was typed.
    w.Back();
    // Back from any slide returns to the layout at step 3, and a second Back reaches the
    // properties at step 2.
    w.Back();
    QCOMPARE(w.step(), 2);
    w.Next();
    w.Next();
    QCOMPARE(heading(w), "Step Three - Slide Information (Slide 1)");
    QCOMPARE(w.LocationEdit->text(), "one.jpg");
    QCOMPARE(w.HtmlMemo->toPlainText(), "<P>first</P>");
    w.Next();
    QCOMPARE(heading(w), "Step Three - Slide Information (Slide 2)");
    QCOMPARE(w.LocationEdit->text(), QString());
    // Back returns to the layout; Next then goes on with the next slide.
    w.Back();
    // This time Back went only to the layout, so the slide number is not restarted: Next continues
    // with slide 3 and slide 2 keeps its empty fields.
    QCOMPARE(w.step(), 3);
    w.Next();
    QCOMPARE(heading(w), "Step Three - Slide Information (Slide 3)");
    // The count is 3, so after slide 3 Next leads to the Finished page.
    w.Next();
    QCOMPARE(heading(w), "Step Four - Finished");
    QVERIFY(!w.nextButton()->isEnabled());
    // Slides is indexed from 0, so slide 1's answers are in Slides[0].
    QCOMPARE(a.Slides[0].imageLocation, "one.jpg");
    QCOMPARE(a.Slides[0].additionalHtml, "<P>first</P>");

    w.FinishClick();
    QVERIFY(!w.isVisible());
    const QString text = form->activeEditor()->Lines().text();
    // The generated script uses the count of 3, slide 3 keeps an empty image source and no fourth
    // slide div exists; the container carries left and top at 50 and the width of 100 left by the
    // step up.
    QVERIFY(text.contains("   SlideCount = 3 "));
    QVERIFY(text.contains("      <img src=\"one.jpg\">\n      <P>first</P>\n"));
    QVERIFY(text.contains("<div id=\"Slide3\" class=\"slide\">\n      <img src=\"\">"));
    QVERIFY(!text.contains("Slide4"));
    QVERIFY(text.contains(".container { position:Relative; left:50; top:50; width:100;"));
    QVERIFY(text.contains("revealTrans(duration=4, transition=23)"));
}

void TestMoreWizards::slideShowRefusesABadCount()
{
    TSlideShowWizard w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Next();
    w.CountEdit->clear();
    QTest::keyClicks(w.CountEdit, "1");
    // Enter both leaves the field and presses Next: one message.
    QTest::keyClick(w.CountEdit, Qt::Key_Return);
    // Return both commits the typed value and presses the default Next button; exactly one error
    // message must result, the wizard stays on the properties page and the bad value stays in the
    // field.
    QCOMPARE(env->prompts.messages(), QStringList{"Sorry, you must have 2 or more slides to create a slide show!"});
    // An Error message here, where the frame wizard's missing count gave Information.
    QCOMPARE(env->prompts.asked.last().kind, Prompts::Kind::Error);
    QCOMPARE(w.step(), 2);
    QCOMPARE(w.CountEdit->value(), 1);

    // 1500 is past the limit, and Finish checks the count too: the wizard stays open and no tab is
    // made.
    w.CountEdit->setValue(1500);
    w.FinishClick();
    QVERIFY(w.isVisible());
    QCOMPARE(env->prompts.messages().last(), "Sorry you can only have up to 1000 slides!");
    QCOMPARE(form->PageControl1->count(), 0);

    // Arrows stay within 2 to 100.
    w.CountEdit->setValue(100);
    // The arrows stop at 100, although 1500 was accepted above.
    w.CountEdit->stepUp();
    QCOMPARE(w.CountEdit->value(), 100);

    env->prompts.answer(QString("/pics/a.gif"));
    // The graphics directory is written after the wizard was built, yet the browse dialog opens
    // there, so the setting is read when the button is clicked.
    WriteSetting(ConfigurationKey, "Directories", SettingKind::String, "/pics", "Graphics");
    w.LocationBrowse->click();
    QCOMPARE(w.LocationEdit->text(), "/pics/a.gif");
    QCOMPARE(env->prompts.asked.last().filter, "Image Files|*.JPG;*.GIF|All Files|*.*");
    QCOMPARE(env->prompts.asked.last().dir, "/pics");
}

// --- ratings ---

void TestMoreWizards::ratingLabel_data()
{
    QTest::addColumn<RatingChoices>("choices");
    QTest::addColumn<QString>("label");
    // The text every label begins with; RsaciServiceUrl comes from the header.
    const QString head = QStringLiteral("<META http-equiv=\"PICS-label\" content='(PICS-1.0 \"")
        + QLatin1String(RsaciServiceUrl) + QStringLiteral("\" l comment \"Tavrel Edit Pro Web Rating Wizard\" ");
    RatingChoices plain;
    // Levels are kept in category-list order, Violence, Nudity, Sex, Language, but written as v,
    // s, n, l: {2, 1, 0, 3} becomes "v 2 s 0 n 1 l 3".
    plain.levels = {2, 1, 0, 3};
    // The bare scheme counts as no URL: the label gets no for clause, and with no author no by
    // clause either.
    plain.url = "http://";
    QTest::newRow("minimal page") << plain << head + " r ( v 2 s 0 n 1 l 3))'>";

    RatingChoices given = plain;
    given.author = "Ann Lee";
    given.url = "http://ann.example/";
    // An expiry adds an exp clause holding year.month.day, T00:00 and a -0000 zone; the by and for
    // clauses come before it.
    given.expires = QDate(1998, 12, 12);
    QTest::newRow("author, url, expiry")
        << given << head + "by \"Ann Lee\" for \"http://ann.example/\" exp \"1998.12.12T00:00-0000\" r ( v 2 s 0 n 1 l 3))'>";

    RatingChoices site = given;
    // With both flags set, gen true follows the for clause, and the made date goes into an on
    // clause after exp, in the same format.
    site.wholeSite = true;
    site.full = true;
    site.made = QDate(2026, 3, 4);
    site.levels = {4, 4, 4, 4};
    QTest::newRow("full, whole site")
        << site
        << head + "by \"Ann Lee\" for \"http://ann.example/\" gen true exp \"1998.12.12T00:00-0000\" "
               "on \"2026.03.04T00:00-0000\" r ( v 4 s 4 n 4 l 4))'>";

    RatingChoices siteNoUrl = plain;
    siteNoUrl.wholeSite = true;
    // The whole-site flag alone, with only the bare scheme as URL, adds nothing to the label.
    QTest::newRow("whole site without url") << siteNoUrl << head + " r ( v 2 s 0 n 1 l 3))'>";

    RatingChoices quotes = plain;
    // The name is escaped for a single-quoted attribute: the apostrophe and both double quotes
    // become &#39;, & becomes &amp; and < becomes &lt;, while > is left as it is.
    quotes.author = "O'Neil \"Jr\" & <Co>";
    QTest::newRow("quotes in the name")
        << quotes << head + "by \"O&#39;Neil &#39;Jr&#39; &amp; &lt;Co>\" r ( v 2 s 0 n 1 l 3))'>";
}

void TestMoreWizards::ratingLabel()
{
    QFETCH(RatingChoices, choices);
    QFETCH(QString, label);
    // :: reaches the free function, which the slot of the same name hides inside the class.
    QCOMPARE(::ratingLabel(choices), label);
}

void TestMoreWizards::ratingLevelsPerCategory()
{
    TRatingsWiz w(*form, nullptr);
    w.Next();
    // The first system is selected on arrival and its description runs to ten lines, that is nine
    // line breaks.
    QCOMPARE(w.SystemList->currentRow(), 0);
    QVERIFY(w.rsaciChosen());
    QVERIFY(w.SystemDescription->toPlainText().startsWith("The RSACi system provides consumers with information"));
    QCOMPARE(w.SystemDescription->toPlainText().count('\n'), 9);
    // The other system is listed but cannot be chosen.
    QVERIFY(!(w.SystemList->item(1)->flags() & Qt::ItemIsEnabled));
    w.Next();
    QCOMPARE(w.CategoryList->currentItem()->text(), "Violence");
    // Moving the bar updates the level text and that level's description for the selected
    // category.
    w.LevelBar->setValue(2);
    QCOMPARE(w.LevelLabel->text(), "Level: 2");
    QCOMPARE(w.LevelDescription->text(), "Destruction of realistic objects");
    // Each category keeps its own level: switching to one not yet set loads 0 into the bar, and
    // returning to Violence brings back its 2.
    w.CategoryList->setCurrentRow(1);
    QCOMPARE(w.LevelBar->value(), 0);
    QCOMPARE(w.LevelLabel->text(), "Level: 0");
    QCOMPARE(w.LevelDescription->text(), "None");
    w.LevelBar->setValue(4);
    QCOMPARE(w.LevelLabel->text(), "Level: 4");
    QCOMPARE(w.LevelDescription->text(), "Frontal nudity (qualifying as provocative display)");
    w.CategoryList->setCurrentRow(3);
    w.LevelBar->setValue(3);
    QCOMPARE(w.LevelDescription->text(), "Strong language or hate speech");
    w.CategoryList->setCurrentRow(0);
    QCOMPARE(w.LevelBar->value(), 2);
    // level() reads the stored values; Nudity holds 4 and Language 3, as set while their rows were
    // selected.
    QCOMPARE(w.level(RsaciCategory::Violence), 2);
    QCOMPARE(w.level(RsaciCategory::Nudity), 4);
    QCOMPARE(w.level(RsaciCategory::Sex), 0);
    QCOMPARE(w.level(RsaciCategory::Language), 3);
    // Back to page 2 and on again selects Violence, which keeps its level.
    w.Back();
    w.Next();
    QCOMPARE(w.LevelBar->value(), 2);

    w.Next();
    // The information page defaults: minimal rating and single page selected, expiry on day 12 of
    // month 12 of next year, and a URL of just the scheme.
    QVERIFY(w.MinimalRadio->isChecked() && w.PageRadio->isChecked());
    QCOMPARE(w.DayEdit->value(), 12);
    QCOMPARE(w.MonthEdit->value(), 12);
    QCOMPARE(w.YearEdit->text(), QString::number(QDate::currentDate().year() + 1));
    QCOMPARE(w.UrlEdit->text(), "http://");
    w.YearEdit->setValue(2030);
    // Finish writes exactly one line, the label built from the wizard's choices, with an invalid
    // QDate passed to choices(). The year typed above appears in the exp clause, and the levels
    // read v 2 s 0 n 4 l 3, Nudity's 4 in the n slot.
    w.FinishClick();
    QCOMPARE(linesOf(form->activeEditor()),
             QStringList{::ratingLabel(w.choices(QDate()))});
    QVERIFY(linesOf(form->activeEditor()).first().endsWith(
        "exp \"2030.12.12T00:00-0000\" r ( v 2 s 0 n 4 l 3))'>"));
}

void TestMoreWizards::ratingsWizardWalk()
{
    {
        // Finish on the welcome page: nothing chosen, nothing written.
        TRatingsWiz w(*form, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Finish is available on the welcome page; the dialog still ends as Accepted and the tab
        // count stays 0.
        w.finishButton()->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(form->PageControl1->count(), 0);
    }
    // The first wizard was destroyed with its block; this one starts fresh on the same form.
    TRatingsWiz w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // One heading per page, five pages. The loop clicks Next into pages 2 to 5 and checks page n
    // against index n - 1; Back is enabled from page 2 on, and Next only while n < 5.
    const QStringList headings{"Internet Rating Wizard", "Step 1 - Rating System", "Step 2 - Page Rating",
                               "Step 3 - Page Information", " Finshed"};
    QCOMPARE(heading(w), headings.first());
    QVERIFY(!w.backButton()->isEnabled());
    for (int n = 2; n <= 5; ++n) {
        w.nextButton()->click();
        QCOMPARE(heading(w), headings.at(n - 1));
        QVERIFY(w.backButton()->isEnabled());
        QCOMPARE(w.nextButton()->isEnabled(), n < 5);
    }
    // Back from page 5 lands on Step 3, the page with the date fields, where Next is enabled
    // again.
    w.backButton()->click();
    QVERIFY(w.nextButton()->isEnabled());
    // A day the month does not have: the wizard says so and stays.
    w.DayEdit->setValue(31);
    // Day 31 in month 2 is no calendar date; the check happens at Finish, which shows the message
    // and leaves the wizard open with no tab made.
    w.MonthEdit->setValue(2);
    w.FinishClick();
    QVERIFY(w.isVisible());
    QCOMPARE(env->prompts.messages(), QStringList{"The expiry date is not a date of the calendar."});
    QCOMPARE(form->PageControl1->count(), 0);
    // 28 is valid in month 2 of any year.
    w.DayEdit->setValue(28);
    // The tab is made after the wizard was built, so Finish writes into whichever editor is active
    // at that moment, adding the label as a second line after "<HEAD>".
    form->CreateNewTab(true);
    form->activeEditor()->Lines().setText("<HEAD>");
    w.FinishClick();
    QVERIFY(!w.isVisible());
    const QStringList lines = linesOf(form->activeEditor());
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first(), "<HEAD>");
    QVERIFY(lines.at(1).startsWith("<META http-equiv=\"PICS-label\""));
}

// --- all four ---

using MakeWizard = std::function<WizardFrame*(TMainForm&)>;
// MakeWizard factories let one data table build each of the four wizards on the fixture's form;
// the type is registered so it can be a QTest column.
Q_DECLARE_METATYPE(MakeWizard)

void TestMoreWizards::cancelAsks_data()
{
    QTest::addColumn<MakeWizard>("make");
    QTest::addColumn<QString>("question");
    QTest::newRow("frames") << MakeWizard([](TMainForm& f) { return new TFrameWizard(f, nullptr); })
                            << "Are your sure you want to cancel the Frame Wizard?";
    QTest::newRow("playlist") << MakeWizard([](TMainForm& f) { return new TPlayListWizard(f, nullptr); })
                              << "Are your sure you want to cancel the Playlist Wizard?";
    QTest::newRow("slide show") << MakeWizard([](TMainForm& f) { return new TSlideShowWizard(f, nullptr); })
                                << "Are your sure you want to cancel the Slide Show Wizard?";
    QTest::newRow("ratings") << MakeWizard([](TMainForm& f) { return new TRatingsWiz(f, nullptr); })
                             << "Are your sure you want to cancel the Internet Ratings Wizard?";
}

void TestMoreWizards::cancelAsks()
{
    QFETCH(MakeWizard, make);
    QFETCH(QString, question);
    // The factory returns a raw pointer; unique_ptr deletes the wizard when the test ends.
    std::unique_ptr<WizardFrame> w(make(*form));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Help is disabled in each of the four wizards.
    QVERIFY(!w->helpButton()->isEnabled());
    w->Next();
    // One No is queued: Cancel asks once, with Yes and No buttons, and the answer keeps the wizard
    // open on the same page, step 2.
    env->prompts.answer(Prompts::No);
    w->cancelButton()->click();
    QCOMPARE(env->prompts.asked.size(), 1);
    QCOMPARE(env->prompts.asked.first().text, question);
    QCOMPARE(env->prompts.asked.first().buttons, Prompts::Yes | Prompts::No);
    QVERIFY(w->isVisible());
    QCOMPARE(w->step(), 2);
    // Escape goes through the same question; with Yes queued the wizard closes as Rejected and
    // writes nothing.
    env->prompts.answer(Prompts::Yes);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QCOMPARE(w->result(), int(QDialog::Rejected));
    QCOMPARE(form->PageControl1->count(), 0);
}

void TestMoreWizards::layoutAndAccelerators_data()
{
    // The same four rows; only the make column is fetched below, so the question goes unused.
    cancelAsks_data();
}

void TestMoreWizards::layoutAndAccelerators()
{
    QFETCH(MakeWizard, make);
    std::unique_ptr<WizardFrame> w(make(*form));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Every page, with the fields each count enables.
    if (auto* frames = qobject_cast<TFrameWizard*>(w.get()))
        frames->RowsEdit->setValue(1);
    // The frame wizard gets a row count of 1 first: without a count, Next would stay on the count
    // page and the later pages would go unchecked. Each pass checks the current page and moves on.
    for (int n = 1; n <= w->pageCount(); ++n) {
        // A layout problem is reported first; accelerators are checked only on a page whose layout
        // passes, and the failure names the page by its heading.
        QString problem = layoutProblem(w.get());
        if (problem.isEmpty())
            problem = acceleratorClash(w.get());
        QVERIFY2(problem.isEmpty(), qPrintable(heading(*w) + ": " + problem));
        w->Next();
    }
    // After pageCount - 1 moves the wizard is on its last page; the final Next must leave it
    // there.
    QCOMPARE(w->step(), w->pageCount());
}

// QTEST_MAIN makes the application object and runs every private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMoreWizards)
#include "tst_morewizards.moc"
