// The New dialog, the New button's menu of new files and templates.
#include "app/FilesFixture.h"
#include "app/TRecentFiles.h"
#include "app/TStatusBar.h"
#include "dialogs/DialogLayoutCheck.h"
#include "editing/BarePage.h"
#include "platform/WebView.h"
#include "support/WebTestMain.h"
#include "wizards/DynamicPages.h"
#include "wizards/NewItems.h"
#include "wizards/TNewItems.h"
#include "wizards/Templates.h"

#include <QDirIterator>
#include <QHeaderView>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include <unistd.h>

using platform::Prompts;
using Page = TNewItems::Page;

namespace {

// Copies the editor's lines one by one, so a whole document can be checked with one QCOMPARE.
QStringList linesOf(const platform::TSyntaxMemo* memo)
{
    QStringList lines;
    for (int i = 0; i < memo->Lines().count(); ++i)
        lines << memo->Lines().at(i);
    return lines;
}

// Item texts in the order the list holds them, so each comparison checks the sort order as well as
// the content.
QStringList captions(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Files below `root` whose names a preview uses, wherever they are.
QStringList previewLeftovers(const QString& root)
{
    QStringList found;
    // Recurses into subfolders and includes hidden entries; a match is either a file named
    // tempview.htm or any entry whose name starts with tavrel-new-, the prefix of the folder
    // previews are written under.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        if (name == QLatin1String("tempview.htm") || name.startsWith(QLatin1String("tavrel-new-")))
            found << path;
    }
    return found;
}

} // namespace

// Tests of the New dialog, the New button's menu, and saving and reading templates; each slot gets
// its own environment, temporary folder and form from init().
class TestNewItems : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void pagesAndEntries();
    void richTextUntilBrowserDraws();
    void entriesMakeDocuments_data();
    void entriesMakeDocuments();
    void okFollowsSelection();
    void okWithNothingSelected();
    void noTemplatesFound_data();
    void noTemplatesFound();
    void templateListing();
    void previewPages();
    void previewFilesLeftNowhere();
    void previewNotWritten();
    void viewStyles();
    void keyboardAndNames();
    void newCommandOpensDialog();

    void quickNewCommands_data();
    void quickNewCommands();

    void templateFileNames_data();
    void templateFileNames();
    void templateRoundTrip_data();
    void templateRoundTrip();
    void saveCreatesFolderAndOffersTemplate();
    void secondSaveAsks_data();
    void secondSaveAsks();
    void namesDifferingInCase();
    void saveRefused_data();
    void saveRefused();
    void unreadableTemplate();

    void recentFilesWizardChoice();

private:
    // Declared before env, so implicit destruction would end env first; cleanup() therefore resets
    // form by hand before env.
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<TestEnvironment> env;
    // A document holding `text`, changed since it was made.
    platform::TSyntaxMemo* document(const QString& text);
};

void TestNewItems::initTestCase()
{
    // Extensions are cleared and only the new-items one added, once for the whole run, before any
    // form is started.
    clearExtensions();
    addExtension(&installNewItems);
}

void TestNewItems::init()
{
    env = std::make_unique<TestEnvironment>();
    // The folder must exist before TMPDIR points at it. Qt's temporary folder on Unix then lies
    // inside the environment, so preview files land where previewPages and previewLeftovers look
    // for them.
    QDir().mkpath(env->path(QStringLiteral("tmp")));
    qputenv("TMPDIR", env->path(QStringLiteral("tmp")).toUtf8());
    form = startForm();
    // Templates are read from and saved to a folder inside the environment; tests that need
    // another folder set TemplatesDir again.
    form->TemplatesDir = env->path(QStringLiteral("data/tavrel/Templates"));
}

void TestNewItems::cleanup()
{
    form.reset();
    // Unset before the environment, with its tmp folder, goes away.
    qunsetenv("TMPDIR");
    env.reset();
}

platform::TSyntaxMemo* TestNewItems::document(const QString& text)
{
    // The new tab becomes the active one, which activeEditor() then returns.
    form->CreateNewTab(true);
    platform::TSyntaxMemo* memo = form->activeEditor();
    memo->Lines().setText(text);
    // Marked as changed, so a save has a changed state to clear.
    form->activeDocument()->setClean(false);
    return memo;
}

void TestNewItems::pagesAndEntries()
{
    TNewItems dialog(*form);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New"));
    // Three pages in this order; Page values are used as tab indexes.
    QCOMPARE(dialog.pages()->count(), 3);
    QCOMPARE(dialog.pages()->tabText(0), QStringLiteral("Files"));
    QCOMPARE(dialog.pages()->tabText(1), QStringLiteral("Wizards"));
    QCOMPARE(dialog.pages()->tabText(2), QStringLiteral("Templates"));
    // Both lists come out sorted by caption.
    QCOMPARE(captions(dialog.list(Page::Files)),
             QStringList({"Clock", "Contents Page", "Glossary Page", "HTML File", "Java File", "Rollover", "Slide Show",
                          "Text File"}));
    QCOMPARE(captions(dialog.list(Page::Wizards)),
             QStringList({"Business Page", "Channel Button", "Frames", "ICQ", "Links Page", "Personal Page",
                          "Play List", "Site Rating"}));
    // Ok is the default button, so Enter in the dialog presses it.
    QVERIFY(dialog.okButton()->isDefault());
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("Ok"));
    QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("Cancel"));
    // Made with the dialog but not shown: the web engine is not started.
    QVERIFY(!dialog.browser());
}

void TestNewItems::richTextUntilBrowserDraws()
{
    // A small image saved into the environment and referenced from a template by file URL, so the
    // test can see whether the rich text preview loads it.
    const QString picture = env->path(QStringLiteral("dot.png"));
    QImage dot(4, 4, QImage::Format_RGB32);
    dot.fill(Qt::red);
    QVERIFY(dot.save(picture));
    const QUrl pictureUrl = QUrl::fromLocalFile(picture);
    env->writeFile(QStringLiteral("data/tavrel/Templates/pictured.SET"),
                   "<P>mine<IMG SRC=\"" + pictureUrl.toEncoded() + "\">");
    TNewItems dialog(*form);
    dialog.show();
    // shown counts each preview put on the screen by either view; loaded fires when the browser
    // has loaded one.
    QSignalSpy shown(&dialog, &TNewItems::previewShown);
    QSignalSpy loaded(&dialog, &TNewItems::previewLoaded);
    // The clock, which its script writes, shows the time as the script would.
    const QTime before = QTime::currentTime();
    QVERIFY(dialog.selectEntry(QStringLiteral("Clock")));
    const QTime after = QTime::currentTime();
    QVERIFY(dialog.plainPreview());
    const QString clock = dialog.plainPreview()->toPlainText().trimmed();
    QVERIFY2(clock == clockText(before) || clock == clockText(after), qPrintable(clock));
    // The engine is still starting: the page is on the screen at once, as rich text.
    QVERIFY(dialog.selectEntry(QStringLiteral("Contents Page")));
    // Two previews so far, clock and contents page, both as rich text; the browser has loaded
    // nothing yet.
    QCOMPARE(shown.count(), 2);
    QVERIFY(dialog.plainPreview()->isVisible());
    QVERIFY(dialog.plainPreview()->toPlainText().contains(QLatin1String("Contents Page")));
    QCOMPARE(loaded.count(), 0);
    // A template's rich text reads nothing the page names.
    dialog.showPage(Page::Templates);
    QVERIFY(dialog.selectEntry(QStringLiteral("pictured.SET")));
    QVERIFY(dialog.plainPreview()->toPlainText().contains(QLatin1String("mine")));
    // No image resource is cached for the picture's URL: the rich text did not fetch the file the
    // template names.
    QVERIFY(dialog.plainPreview()->document()->resource(QTextDocument::ImageResource, pictureUrl).isNull());
    dialog.showPage(Page::Files);
    QVERIFY(dialog.selectEntry(QStringLiteral("Contents Page")));
    // Four previews now: clock, contents, template, contents again.
    QCOMPARE(shown.count(), 4);
    // The browser's drawing takes its place once it has drawn the page:
    // having loaded it is not enough (its first frame comes later). It
    // draws beneath the rich text, since a hidden browser draws nothing.
    QStringList events;
    // Logged only for the current preview file, so a load of an earlier page is ignored; each
    // entry records whether the rich text was still visible (1) or hidden (0). The lambdas capture
    // locals by reference.
    connect(dialog.browser(), &platform::WebView::loadFinished, this, [&](bool ok) {
        if (ok && dialog.browser()->url() == QUrl::fromLocalFile(dialog.previewFile()))
            events << QStringLiteral("browser loaded, rich text %1").arg(dialog.plainPreview()->isVisible());
    });
    connect(dialog.browser(), &platform::WebView::pageDrawn, this,
            [&] { events << QStringLiteral("browser drawn, rich text %1").arg(dialog.plainPreview()->isVisible()); });
    QVERIFY(dialog.browser()->isVisible());
    // Disabled until its page is loaded.
    QVERIFY(!dialog.browser()->isEnabled()); // Tab and the mouse do not reach it
    // Waits up to 60 seconds for the engine to start and load the page.
    QVERIFY(loaded.wait(60000));
    QVERIFY(loaded.first().first().toBool());
    QVERIFY(dialog.browser()->isEnabled());
    // At load the rich text is still up; it is hidden only once the page is drawn.
    QCOMPARE(events, QStringList({"browser loaded, rich text 1", "browser drawn, rich text 0"}));
    QCOMPARE(dialog.browser()->url(), QUrl::fromLocalFile(dialog.previewFile()));
    // The browser taking over counts as a fifth preview shown.
    QCOMPARE(shown.count(), 5);
    QVERIFY(dialog.browser()->isVisible());
    QVERIFY(!dialog.plainPreview()->isVisible());
    // From then on previews go to the browser alone, which keeps the page
    // before on the screen until it draws the next.
    QVERIFY(dialog.selectEntry(QStringLiteral("Glossary Page")));
    // The rich text stays hidden while the browser loads the next page.
    QVERIFY(!dialog.plainPreview()->isVisible());
    QVERIFY(loaded.wait(60000));
    QVERIFY(dialog.browser()->isVisible());

    // A new dialog shows its first preview as rich text again, though the
    // engine runs: a new browser takes a while to draw its first page.
    TNewItems second(*form);
    second.show();
    QVERIFY(second.selectEntry(QStringLiteral("Contents Page")));
    QVERIFY(second.plainPreview());
    QVERIFY(second.plainPreview()->isVisible());
    QSignalSpy secondLoaded(&second, &TNewItems::previewLoaded);
    QVERIFY(secondLoaded.wait(60000));
    QVERIFY(!second.plainPreview()->isVisible());
}

void TestNewItems::entriesMakeDocuments_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("entry");
    // Rows with "-" write no user file, so the shipped bare page is used.
    QTest::addColumn<QByteArray>("userBarePage"); // "-": none
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("markedModified");

    const QStringList bare{"<HTML>", "<HEAD>", "   <TITLE>Enter your title here</TITLE>", "</HEAD>", "<BODY>",
                           "   <H1>Enter a title here</H1>", "   Add the information for your page here.", "</BODY>",
                           "</HTML>"};
    // markedModified true means the new document must be modified; rows with false do not check
    // it.
    QTest::newRow("HTML file, shipped bare page") << int(Page::Files) << "HTML File" << QByteArray("-") << bare << true;
    // A user's bare page replaces the shipped one: the CRLF breaks split the lines and the tab
    // stays at the start of the second.
    QTest::newRow("HTML file, user's bare page")
        << int(Page::Files) << "HTML File" << QByteArray("<P>one\r\n\ttwo\r\n<P>three\r\n")
        << QStringList{"<P>one", "\ttwo", "<P>three"} << true;
    QTest::newRow("Java file") << int(Page::Files) << "Java File" << QByteArray("-")
                               << QStringList{"// Untitled1.java", "", "import java.applet.*;", "import java.awt.*;", "",
                                              "public class MyApplet extends Applet {", "", "}"}
                               << false;
    QTest::newRow("text file") << int(Page::Files) << "Text File" << QByteArray("-") << QStringList() << false;
    // The template's CRLF breaks split it into lines with blank lines kept: four breaks give four
    // lines, the last one empty. The UTF-8 bytes must come back as the expected character.
    QTest::newRow("template") << int(Page::Templates) << "page.SET" << QByteArray("-")
                              << QStringList{"<HTML>", "", "<BODY>Caf\u00e9</BODY>", ""} << false;
}

void TestNewItems::entriesMakeDocuments()
{
    QFETCH(int, page);
    QFETCH(QString, entry);
    QFETCH(QByteArray, userBarePage);
    QFETCH(QStringList, lines);
    QFETCH(bool, markedModified);

    if (userBarePage != "-")
        env->writeFile(QStringLiteral("data/tavrel/barehtml.html"), userBarePage);
    // Written for every row, so the template row has page.SET to select.
    env->writeFile(QStringLiteral("data/tavrel/Templates/page.SET"), "<HTML>\r\n\r\n<BODY>Caf\xc3\xa9</BODY>\r\n\r\n");
    const int tabs = form->PageControl1->count();
    // The new tab's caption uses the counter's value from before the entry is opened.
    const int number = form->UntitledCounter;

    TNewItems dialog(*form);
    dialog.showPage(Page(page));
    QVERIFY(dialog.selectEntry(entry));
    QVERIFY(dialog.okButton()->isEnabled());
    // OkClick() opens the selected entry and closes the dialog as Accepted.
    dialog.OkClick();

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(form->PageControl1->count(), tabs + 1);
    QCOMPARE(form->PageControl1->tabText(form->PageControl1->currentIndex()),
             QStringLiteral("Untitled ") + QString::number(number));
    QCOMPARE(linesOf(form->activeEditor()), lines);
    if (markedModified)
        QVERIFY(form->activeEditor()->Modified());
}

void TestNewItems::okFollowsSelection()
{
    TNewItems dialog(*form);
    dialog.show();
    QListWidget* files = dialog.list(Page::Files);
    QVERIFY(!dialog.okButton()->isEnabled());
    // Index 4 of the sorted Files list is Java File (Clock, Contents Page, Glossary Page, HTML
    // File, Java File). A real mouse click, so the path a user's selection takes is tested.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(4)).center());
    QVERIFY(dialog.okButton()->isEnabled());
    QCOMPARE(files->selectedItems().value(0)->text(), QStringLiteral("Java File"));

    // Clicking where there is no entry takes the choice back.
    const QPoint empty(files->viewport()->width() - 2, files->viewport()->height() - 2);
    // Two pixels inside the viewport's bottom-right corner; itemAt confirms that no entry is there
    // before the click relies on it.
    QVERIFY(!files->itemAt(empty));
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, empty);
    QVERIFY(!dialog.okButton()->isEnabled());

    // Ok follows the page shown.
    files->setCurrentRow(0);
    // Ok follows the selection on the page shown: the Wizards page has none, and back on Files its
    // row is still selected.
    QVERIFY(dialog.okButton()->isEnabled());
    dialog.showPage(Page::Wizards);
    QVERIFY(!dialog.okButton()->isEnabled());
    dialog.showPage(Page::Files);
    QVERIFY(dialog.okButton()->isEnabled());
}

void TestNewItems::okWithNothingSelected()
{
    const int tabs = form->PageControl1->count();
    // A fresh dialog per page; Ok with nothing selected still accepts, but opens no tab and asks
    // nothing.
    for (Page page : {Page::Files, Page::Wizards, Page::Templates}) {
        TNewItems dialog(*form);
        dialog.showPage(page);
        dialog.OkClick();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(form->PageControl1->count(), tabs);
    QVERIFY(env->prompts.asked.isEmpty());
}

void TestNewItems::noTemplatesFound_data()
{
    QTest::addColumn<QString>("folder");
    // Two cases: the folder is missing, or it holds only entries that are not templates: an .html
    // file, a .SET.bak file and a folder named dir.SET. A template must be a file whose name ends
    // in .SET.
    QTest::newRow("missing folder") << "data/tavrel/Templates";
    QTest::newRow("no template among other files") << "other";
}

void TestNewItems::noTemplatesFound()
{
    QFETCH(QString, folder);
    env->writeFile(QStringLiteral("other/page.html"), "<P>");
    env->writeFile(QStringLiteral("other/page.SET.bak"), "<P>");
    QDir().mkpath(env->path(QStringLiteral("other/dir.SET")));
    form->TemplatesDir = env->path(folder);
    const int tabs = form->PageControl1->count();

    TNewItems dialog(*form);
    dialog.showPage(Page::Templates);
    QListWidget* list = dialog.list(Page::Templates);
    QCOMPARE(captions(list), QStringList{"No Templates Found."});
    // The placeholder has no icon, unlike real templates.
    QVERIFY(list->item(0)->icon().isNull());
    // Nothing to choose: the entry cannot be selected and Ok stays off.
    QVERIFY(!dialog.selectEntry(QStringLiteral("No Templates Found.")));
    // selectEntry refuses the placeholder and setCurrentRow leaves nothing selected, so Ok stays
    // off; OkClick then accepts without opening anything.
    list->setCurrentRow(0);
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(!dialog.okButton()->isEnabled());
    dialog.OkClick();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(form->PageControl1->count(), tabs);
}

void TestNewItems::templateListing()
{
    // notes.txt is left out, while a lower-case .set and a hidden file are listed. The order is
    // case-sensitive by character code: '.' before 'A' before 'a' before 'b'.
    for (const char* name : {"b.SET", "a.set", "A.SET", "notes.txt", ".hidden.SET"})
        env->writeFile(QStringLiteral("data/tavrel/Templates/") + QString::fromLatin1(name), "x");
    TNewItems dialog(*form);
    QListWidget* list = dialog.list(Page::Templates);
    // Names differing in case are different templates, each listed.
    QCOMPARE(captions(list), QStringList({".hidden.SET", "A.SET", "a.set", "b.SET"}));
    // Real templates carry an icon.
    QVERIFY(!list->item(0)->icon().isNull());
}

void TestNewItems::previewPages()
{
    // The breaks mix CRLF and LF, with no break after the last line.
    env->writeFile(QStringLiteral("data/tavrel/Templates/page.SET"), "<HTML>\r\n<BODY>mine</BODY>\n</HTML>");
    TNewItems dialog(*form);
    dialog.show();
    QVERIFY(dialog.selectEntry(QStringLiteral("HTML File")));
    // Previews go to tempview.htm in a tavrel-new- folder under the temporary folder set in
    // init().
    const QString file = dialog.previewFile();
    QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("tempview.htm"));
    QVERIFY(file.startsWith(env->path(QStringLiteral("tmp/tavrel-new-"))));
    // An entry without its own preview gets a fixed page saying so, with CRLF breaks.
    QCOMPARE(readFile(file),
             QByteArray("<HTML>\r\n<BODY>\r\nThis item does not contain preview support!\r\n</BODY>\r\n</HTML>\r\n"));
    QVERIFY(dialog.browser());
    QSignalSpy loaded(&dialog, &TNewItems::previewLoaded);
    QVERIFY(loaded.wait(60000));
    QCOMPARE(dialog.browser()->url(), QUrl::fromLocalFile(file));

    dialog.showPage(Page::Templates);
    QVERIFY(dialog.selectEntry(QStringLiteral("page.SET")));
    // The template is copied to the preview with every break turned into CRLF and a final CRLF
    // added.
    QCOMPARE(readFile(dialog.previewFile()), QByteArray("<HTML>\r\n<BODY>mine</BODY>\r\n</HTML>\r\n"));
}

void TestNewItems::previewFilesLeftNowhere()
{
    env->writeFile(QStringLiteral("data/tavrel/Templates/page.SET"), "<P>mine");
    {
        TNewItems dialog(*form);
        dialog.show();
        QVERIFY(dialog.selectEntry(QStringLiteral("Java File")));
        // The preview exists while the entry is selected; after OkClick the dialog no longer names
        // a preview file.
        QVERIFY(QFileInfo::exists(dialog.previewFile()));
        dialog.OkClick();
        QCOMPARE(dialog.previewFile(), QString());
    }
    // Nothing named like a preview is left anywhere under the environment.
    QCOMPARE(previewLeftovers(env->root()), QStringList());
    {
        TNewItems dialog(*form);
        dialog.show();
        dialog.showPage(Page::Templates);
        QVERIFY(dialog.selectEntry(QStringLiteral("page.SET")));
        QVERIFY(QFileInfo::exists(dialog.previewFile()));
        // Cancel removes the preview as well.
        dialog.cancelButton()->click();
    }
    QCOMPARE(previewLeftovers(env->root()), QStringList());
    // The template itself is the user's and stays.
    QCOMPARE(readFile(env->path(QStringLiteral("data/tavrel/Templates/page.SET"))), QByteArray("<P>mine"));
}

// A preview that cannot be written is told of, and the page before stays.
void TestNewItems::previewNotWritten()
{
    TNewItems dialog(*form);
    dialog.show();
    QVERIFY(dialog.selectEntry(QStringLiteral("Contents Page")));
    QVERIFY(dialog.plainPreview()->toPlainText().contains(QLatin1String("Contents Page")));
    // Removing the preview folder makes the next write fail.
    const QString folder = QFileInfo(dialog.previewFile()).path();
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(dialog.selectEntry(QStringLiteral("Glossary Page")));
    // One Error message, and the rich text keeps the contents page and shows nothing of the
    // glossary.
    QCOMPARE(env->prompts.messages(), QStringList{"There was an error trying to preview the wizard!"});
    QCOMPARE(env->prompts.asked.value(0).kind, Prompts::Kind::Error);
    QVERIFY(dialog.plainPreview()->toPlainText().contains(QLatin1String("Contents Page")));
    QVERIFY(!dialog.plainPreview()->toPlainText().contains(QLatin1String("Glossary")));
}

void TestNewItems::viewStyles()
{
    TNewItems dialog(*form);
    const QStringList hints{"Display file list as a list", "Display file list as large icons",
                            "Display file list as small icons", "Display file list in report style"};
    // Buttons 0 to 3: list, large icons, small icons, report.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(dialog.viewButton(i)->toolTip(), hints.at(i));
    dialog.show();
    QListWidget* files = dialog.list(Page::Files);
    // The list's header view exists from the start but stays hidden outside report view.
    auto* header = files->findChild<QHeaderView*>();
    QVERIFY(header);
    QVERIFY(!header->isVisible());
    // Report view applies to all three lists: list mode without wrapping, one entry per row.
    dialog.viewButton(3)->click();
    for (Page page : {Page::Files, Page::Wizards, Page::Templates}) {
        QCOMPARE(dialog.list(page)->viewMode(), QListView::ListMode);
        QVERIFY(!dialog.list(page)->isWrapping());
    }
    // Report view: the one column under its header, the entries below it.
    QVERIFY(header->isVisible());
    QCOMPARE(header->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("File Type"));
    QVERIFY(header->height() > 0);
    // The header sits above the viewport and spans its width, and the first item starts at or
    // below the viewport's top rather than beneath the header.
    QVERIFY(header->geometry().bottom() < files->viewport()->geometry().top());
    QCOMPARE(header->width(), files->viewport()->width());
    QCOMPARE(files->item(0)->text(), QStringLiteral("Clock"));
    QVERIFY(files->visualItemRect(files->item(0)).top() >= 0);
    // Large icons switch every list to icon mode, hide the header and give its space back to the
    // viewport.
    dialog.viewButton(1)->click();
    for (Page page : {Page::Files, Page::Wizards, Page::Templates})
        QCOMPARE(dialog.list(page)->viewMode(), QListView::IconMode);
    QVERIFY(!header->isVisible());
    QVERIFY(files->viewport()->geometry().top() <= files->frameWidth());
}

void TestNewItems::keyboardAndNames()
{
    TNewItems dialog(*form);
    dialog.show();
    // With a page shown in the browser, which then has a place in the tab order.
    QSignalSpy loaded(&dialog, &TNewItems::previewLoaded);
    // QTRY_VERIFY polls, since the browser is shown only once it has drawn, after the load.
    QVERIFY(dialog.selectEntry(QStringLiteral("Text File")));
    QVERIFY(loaded.wait(60000));
    QTRY_VERIFY(dialog.browser()->isVisible());
    for (Page page : {Page::Files, Page::Wizards, Page::Templates}) {
        dialog.showPage(page);
        // On every page exactly one label points at the list, with an & accelerator; the tab chain
        // holds the list and something inside the browser, with no break in the order.
        const QStringList labels = checkBuddies(&dialog, {dialog.list(page)});
        QCOMPARE(labels.size(), 1);
        QVERIFY(labels.first().contains(QLatin1Char('&')));
        const QList<QWidget*> chain = tabChain(&dialog);
        QVERIFY(chain.contains(dialog.list(page)));
        QVERIFY(std::any_of(chain.begin(), chain.end(), [&](QWidget* w) { return dialog.browser()->isAncestorOf(w); }));
        QCOMPARE(tabOrderBreak(&dialog), QString());
    }
}

void TestNewItems::newCommandOpensDialog()
{
    for (Cmd cmd : {Cmd::FileNew, Cmd::EdNew}) {
        bool seen = false;
        // whenModal runs the handler when the dialog goes modal; reject() ends it so run()
        // returns, and seen proves the dialog was shown at all.
        whenModal<TNewItems>([&](TNewItems* dialog) {
            seen = true;
            QCOMPARE(dialog->pages()->currentIndex(), int(Page::Files));
            dialog->reject();
        });
        run(*form, cmd);
        QVERIFY(seen);
    }
}

void TestNewItems::quickNewCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("html");

    QTest::newRow("html") << "NewHtmlFile" << "New HTML File" << true;
    QTest::newRow("css") << "NewCssFile" << "New CSS File" << false;
    QTest::newRow("javascript") << "NewJavaScriptFile" << "New JavaScript File" << false;
    QTest::newRow("vbscript") << "NewVbScript" << "New VBScript" << false;
    QTest::newRow("asp") << "NewAspFile" << "New ASP File" << false;
    QTest::newRow("text") << "NewTextFile" << "New Text File" << false;
}

void TestNewItems::quickNewCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QFETCH(bool, html);

    // The New action carries the menu; its toolbar button uses MenuButtonPopup, so the main part
    // of the button runs New and its arrow opens the menu.
    QMenu* menu = form->commands().action(Cmd::BtnNew)->menu();
    QVERIFY(menu);
    auto* button = qobject_cast<QToolButton*>(form->toolbars().editor->widgetForAction(form->commands().action(Cmd::BtnNew)));
    QVERIFY(button);
    QCOMPARE(button->defaultAction()->menu(), menu);
    QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
    // Menu entries are found by object name.
    QAction* action = menu->findChild<QAction*>(command);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);

    // A changed document stays open, so the test can check that the command leaves it alone.
    document(QStringLiteral("<P>kept"));
    // tabs is counted after that document exists, so documentAt(tabs - 1) is that document and the
    // new tab follows it.
    const int tabs = form->PageControl1->count();
    const int number = form->UntitledCounter;
    action->trigger();
    QCOMPARE(form->PageControl1->count(), tabs + 1);
    QCOMPARE(form->PageControl1->tabText(form->PageControl1->currentIndex()),
             QStringLiteral("Untitled ") + QString::number(number));
    platform::TSyntaxMemo* memo = form->activeEditor();
    if (html) {
        // HTML gets the built-in bare page and is marked modified; the other types open as one
        // empty line.
        QCOMPARE(linesOf(memo), builtInBarePage());
        QVERIFY(memo->Modified());
    } else {
        QCOMPARE(memo->Lines().count(), 1);
        QCOMPARE(memo->Lines().text(), QString());
    }
    // The document that was active is untouched.
    QCOMPARE(form->documentAt(tabs - 1)->editor()->Lines().text(), QStringLiteral("<P>kept"));
}

void TestNewItems::templateFileNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    // ".SET" is appended unless the name already ends with it, in either case: "page.set" stays as
    // it is, while "page.SET.old" gets one. "RESET" gets one too, since the ending must include
    // the dot.
    QTest::newRow("bare") << "page" << "page.SET";
    QTest::newRow("other extension") << "page.html" << "page.html.SET";
    QTest::newRow("already .SET") << "page.SET" << "page.SET";
    QTest::newRow("already .set") << "page.set" << "page.set";
    QTest::newRow(".SET inside") << "page.SET.old" << "page.SET.old.SET";
    QTest::newRow("ends in SET without dot") << "RESET" << "RESET.SET";
}

void TestNewItems::templateFileNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    QCOMPARE(templateFileName(chosen), saved);
}

void TestNewItems::templateRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    // Texts that test break handling, blanks and tabs, characters from other scripts and a leading
    // U+FEFF, each of which must survive saving and reopening unchanged.
    QTest::newRow("lines") << "<HTML>\n<BODY>\n</HTML>";
    QTest::newRow("final break") << "<P>\n";
    QTest::newRow("empty lines") << "\n\n<P>\n\n";
    QTest::newRow("blanks and tabs") << "  \t<P>  \n\t";
    QTest::newRow("other scripts") << QString::fromUtf8("Caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x98\x80 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d");
    QTest::newRow("one line") << "<P>";
    QTest::newRow("starts with U+FEFF") << QString(QString(QChar(0xFEFF)) + QStringLiteral("<P>\n<P>"));
}

void TestNewItems::templateRoundTrip()
{
    QFETCH(QString, text);
    platform::TSyntaxMemo* memo = document(text);
    // The editor's lines are taken before saving; the file must equal templateBytes of those lines
    // and end with CRLF.
    const QStringList lines = linesOf(memo);
    // The answer names the template without an extension; ".SET" is added when saving.
    env->prompts.answer(env->path(QStringLiteral("data/tavrel/Templates/round")));
    saveAsTemplate(*form);
    const QString path = env->path(QStringLiteral("data/tavrel/Templates/round.SET"));
    QCOMPARE(readFile(path), templateBytes(lines));
    QVERIFY(readFile(path).endsWith("\r\n"));

    TNewItems dialog(*form);
    dialog.showPage(Page::Templates);
    QVERIFY(dialog.selectEntry(QStringLiteral("round.SET")));
    dialog.OkClick();
    // The template opens in a new editor, not the one it was saved from; its lines and its whole
    // text, any final break included, must match.
    QVERIFY(form->activeEditor() != memo);
    QCOMPARE(linesOf(form->activeEditor()), lines);
    QCOMPARE(form->activeEditor()->Lines().text(), text);
}

void TestNewItems::saveCreatesFolderAndOffersTemplate()
{
    // Neither the templates folder nor its parent exists yet.
    form->TemplatesDir = env->path(QStringLiteral("new/place/Templates"));
    platform::TSyntaxMemo* memo = document(QStringLiteral("<HTML>\n<BODY>\n</BODY>\n</HTML>"));
    // Caret at the start, so the typed text lands before "<HTML>", as the saved bytes show.
    memo->SetSelection(0, 0);
    memo->ReplaceSelection(QStringLiteral("<!-- typed -->"));
    // The undo history is captured to confirm that saving leaves it as it was.
    const QList<platform::UndoKind> undo = memo->undoKinds();
    // Panel 2 is set to "Modified" so the test can see saving clear it.
    form->statusPanels()->setPanelText(2, QStringLiteral("Modified"));
    env->prompts.answer(QStringLiteral("home"));
    run(*form, Cmd::FileSaveTemplate);

    const QString path = form->TemplatesDir + QStringLiteral("/home.SET");
    // Only one prompt, the save dialog, with the template filter and the new folder; creating the
    // folders raises no question.
    const ScriptedPrompts::Asked asked = env->prompts.asked.value(0);
    QCOMPARE(asked.dialog, QStringLiteral("saveFile"));
    QCOMPARE(asked.filter, QStringLiteral("Template Files|*.SET"));
    QCOMPARE(asked.dir, form->TemplatesDir);
    QCOMPARE(env->prompts.asked.size(), 1);
    // Each line ends with CRLF, the last one included.
    QCOMPARE(readFile(path), QByteArray("<!-- typed --><HTML>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n"));
    // The tab takes the template's path as its caption and the document becomes clean.
    QCOMPARE(form->PageControl1->tabText(form->PageControl1->currentIndex()), path);
    QCOMPARE(form->statusPanels()->panelText(2), QString());
    QVERIFY(form->activeDocument()->isClean());
    QCOMPARE(memo->undoKinds(), undo);

    TNewItems dialog(*form);
    dialog.showPage(Page::Templates);
    QCOMPARE(captions(dialog.list(Page::Templates)), QStringList{"home.SET"});
}

void TestNewItems::secondSaveAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    // Only Yes replaces the file; No and Cancel leave both the file and the document's state.
    QTest::newRow("yes") << int(Prompts::Yes) << true;
    QTest::newRow("no") << int(Prompts::No) << false;
    QTest::newRow("cancel") << int(Prompts::Cancel) << false;
}

void TestNewItems::secondSaveAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    document(QStringLiteral("first"));
    env->prompts.answer(QStringLiteral("page"));
    saveAsTemplate(*form);
    const QString path = form->TemplatesDir + QStringLiteral("/page.SET");
    QCOMPARE(readFile(path), QByteArray("first\r\n"));

    document(QStringLiteral("second"));
    const QString caption = form->PageControl1->tabText(form->PageControl1->currentIndex());
    // Cleared so that messages() and asked hold only the second save's prompts: index 0 the file
    // dialog, index 1 the question.
    env->prompts.asked.clear();
    // Typed with the extension: still the same template, not "page.SET.SET".
    env->prompts.answer(QString(form->TemplatesDir + QStringLiteral("/page.SET")));
    env->prompts.answer(Prompts::Button(answer));
    saveAsTemplate(*form);
    QCOMPARE(env->prompts.messages(), QStringList{"Template Exists, overwrite?"});
    QCOMPARE(env->prompts.asked.value(1).kind, Prompts::Kind::Confirmation);
    QCOMPARE(env->prompts.asked.value(1).buttons, Prompts::Yes | Prompts::No | Prompts::Cancel);
    QCOMPARE(readFile(path), replaced ? QByteArray("second\r\n") : QByteArray("first\r\n"));
    // The answer already ended in .SET, so no second extension is added.
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".SET")));
    // Replacing makes the document clean and puts the path in its tab; otherwise the caption stays
    // as it was.
    QCOMPARE(form->activeDocument()->isClean(), replaced);
    QCOMPARE(form->PageControl1->tabText(form->PageControl1->currentIndex()),
             replaced ? path : caption);
}

void TestNewItems::namesDifferingInCase()
{
    document(QStringLiteral("upper"));
    env->prompts.answer(QStringLiteral("Page"));
    saveAsTemplate(*form);
    document(QStringLiteral("lower"));
    env->prompts.answer(QStringLiteral("page"));
    saveAsTemplate(*form);
    // Two files: no question, nothing replaced.
    QVERIFY(env->prompts.messages().isEmpty());
    // "Page" and "page" are two files, and the existing-file check follows case as the file system
    // does; the listing puts 'P' before 'p'.
    QCOMPARE(readFile(form->TemplatesDir + QStringLiteral("/Page.SET")), QByteArray("upper\r\n"));
    QCOMPARE(readFile(form->TemplatesDir + QStringLiteral("/page.SET")), QByteArray("lower\r\n"));
    TNewItems dialog(*form);
    QCOMPARE(captions(dialog.list(Page::Templates)), QStringList({"Page.SET", "page.SET"}));
}

void TestNewItems::saveRefused_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message");
    // A path under /proc that cannot be created; the second row uses a folder that exists but
    // cannot be written to.
    QTest::newRow("folder cannot be made") << "/proc/no/Templates"
                                           << "There was an error attempting to create the templates directory.";
    QTest::newRow("read-only folder") << "read-only" << "Cannot create file";
}

void TestNewItems::saveRefused()
{
    QFETCH(QString, folder);
    QFETCH(QString, message);
    if (folder == QLatin1String("read-only")) {
        if (geteuid() == 0) {
            folder = QStringLiteral("/proc"); // no mode keeps root out; nothing may be made here
        } else {
            // The owner may read and enter the folder but not write to it, so creating the file
            // fails.
            folder = env->path(QStringLiteral("read-only"));
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
    }
    form->TemplatesDir = folder;
    platform::TSyntaxMemo* memo = document(QStringLiteral("<P>mine"));
    const QString caption = form->PageControl1->tabText(form->PageControl1->currentIndex());
    form->statusPanels()->setPanelText(2, QStringLiteral("Modified"));
    env->prompts.answer(QStringLiteral("page"));
    // The file dialog is answered with "page"; the failure shows as the second prompt, index 1,
    // with one beep.
    saveAsTemplate(*form);

    QCOMPARE(env->prompts.messages().size(), 1);
    // startsWith, since text from the system may follow the fixed start of the message.
    QVERIFY2(env->prompts.messages().first().startsWith(message), qPrintable(env->prompts.messages().first()));
    QCOMPARE(env->prompts.asked.value(1).kind, Prompts::Kind::Error);
    QCOMPARE(env->prompts.beeps, 1);
    // Nothing is created, and the document keeps its caption, text, changed state and status text.
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/page.SET")));
    QCOMPARE(form->PageControl1->tabText(form->PageControl1->currentIndex()), caption);
    QCOMPARE(memo->Lines().text(), QStringLiteral("<P>mine"));
    QVERIFY(!form->activeDocument()->isClean());
    QCOMPARE(form->statusPanels()->panelText(2), QStringLiteral("Modified"));
    // Write permission is given back so the environment can remove the folder; /proc is left
    // alone.
    if (folder.startsWith(env->root()))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestNewItems::unreadableTemplate()
{
    // A folder named like a template cannot be read as one.
    QVERIFY(QDir().mkpath(form->TemplatesDir + QStringLiteral("/odd.SET")));
    const int tabs = form->PageControl1->count();
    // openTemplate returns false for a folder, with an error message, one beep and no new tab.
    QVERIFY(!openTemplate(*form, form->TemplatesDir + QStringLiteral("/odd.SET")));
    QCOMPARE(env->prompts.messages(), QStringList{"There was an error reading the template."});
    QCOMPARE(env->prompts.beeps, 1);
    QCOMPARE(form->PageControl1->count(), tabs);
}

void TestNewItems::recentFilesWizardChoice()
{
    TRecentFiles recent(*form);
    // The wizard choice is enabled in the recent-files dialog.
    QVERIFY(recent.wizard()->isEnabled());
    recent.wizard()->setChecked(true);
    // The Personal Web Page wizard.
    QString shown;
    whenModal<QDialog>([&](QDialog* dialog) {
        shown = dialog->metaObject()->className();
        dialog->done(QDialog::Rejected); // (reject() would ask whether to leave the wizard)
    });
    // Open with the wizard choice shows TPersonalWizard; the recent-files dialog ends as Accepted
    // even though the wizard was rejected.
    recent.OpenClick();
    QCOMPARE(shown, QStringLiteral("TPersonalWizard"));
    QCOMPARE(recent.result(), int(QDialog::Accepted));
}

TAVREL_WEB_TEST_MAIN(TestNewItems)

#include "tst_newitems.moc"
