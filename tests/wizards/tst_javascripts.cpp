// The JavaScript library: its scripts running in the web engine, the preview
// window and putting a script into a document.
#include "app/FilesFixture.h"
#include "dialogs/DialogLayoutCheck.h"
#include "platform/WebView.h"
#include "support/PageScript.h"
#include "support/WebTestMain.h"
#include "wizards/JavaScriptLibrary.h"
#include "wizards/NewItems.h"
#include "wizards/TJavaScriptPreview.h"
#include "wizards/TJavaScripts.h"

#include <QDirIterator>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Console output gathered from a preview page: errors keeps only Error-level messages, while all
// keeps every message so a failing check can print the whole console. Each entry is prefixed with
// its line number.
struct Console {
    QStringList errors;
    QStringList all;
};


// Walks root recursively, hidden entries included, and returns the path of every entry named
// javatmp.html or whose name starts with "tavrel-javascript-". An empty list means no temporary
// preview files are left anywhere under root.
QStringList pageLeftovers(const QString& root)
{
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == QLatin1String("javatmp.html") || it.fileName().startsWith(QLatin1String("tavrel-javascript-")))
            found << path;
    }
    return found;
}

} // namespace

// init and cleanup run around every test function, so each test gets a fresh environment, a fresh
// temporary directory and a newly started form with no tabs. nextWithoutDocument depends on that
// empty start.
class TestJavaScripts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void dialogLayout();
    void scriptsRunWithoutErrors_data();
    void scriptsRunWithoutErrors();
    void scriptsWork_data();
    void scriptsWork();
    void previewCommand_data();
    void previewCommand();
    void progressBar();
    void nextInsertsScript();
    void nextWithoutDocument();
    void cancelChangesNothing();
    void insertCommand();

private:
    // The form is released in cleanup before the environment it was started in.
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<TestEnvironment> env;
};

// Runs once before all tests: the extension list is cleared and only installNewItems is added
// back.
void TestJavaScripts::initTestCase()
{
    clearExtensions();
    addExtension(&installNewItems);
}

void TestJavaScripts::init()
{
    env = std::make_unique<TestEnvironment>();
    // The directory is created before TMPDIR points at it, so previews write their page files
    // inside the test environment. previewCommand checks this by looking for the file under
    // "tmp/".
    QDir().mkpath(env->path(QStringLiteral("tmp")));
    qputenv("TMPDIR", env->path(QStringLiteral("tmp")).toUtf8());
    form = startForm();
}

void TestJavaScripts::cleanup()
{
    // Drops any presenter left by previewCommand, whose lambda captures that test's locals by
    // reference and must not be called once the test returns.
    TJavaScripts::setPreviewPresenter({});
    form.reset();
    // TMPDIR is unset before the environment that owns that directory is destroyed.
    qunsetenv("TMPDIR");
    env.reset();
}

void TestJavaScripts::dialogLayout()
{
    TJavaScripts dialog(*form);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("JavaScripts"));
    QStringList names;
    for (int i = 0; i < dialog.scripts()->count(); ++i)
        names << dialog.scripts()->item(i)->text();
    // The list must show exactly these seven scripts in this order. Later tests pick scripts by
    // row number, for example row 2 for Search Pad and row 4 for ISP Cost Calculator.
    QCOMPARE(names, QStringList({"Clock", "Timer", "Search Pad", "Animated Buttons", "ISP Cost Calculator",
                                 "Popup Window", "Jump List"}));
    QVERIFY(dialog.wholePage()->isChecked());
    QVERIFY(!dialog.separateFrame()->isChecked());
    QVERIFY(!dialog.helpButton()->isEnabled());
    QVERIFY(dialog.nextButton()->isDefault());
    QCOMPARE(dialog.nextButton()->text(), QStringLiteral("&Next >>"));
    QCOMPARE(dialog.nextButton()->toolTip(), QStringLiteral("Go to the next screen"));
    QCOMPARE(dialog.cancelButton()->toolTip(), QStringLiteral("Exit JavaScripts without adding script"));
    QCOMPARE(dialog.previewButton()->toolTip(), QStringLiteral("Preview the currently selected JavaScript"));
    // The scripts list is the only buddy checked, and the expected result is just its label
    // "&Scripts:".
    QCOMPARE(checkBuddies(&dialog, {dialog.scripts()}), QStringList{"&Scripts:"});
    // An empty string is the expected result of the tab order check.
    QCOMPARE(tabOrderBreak(&dialog), QString());
    // Every choice has a letter of its own.
    QVERIFY(dialog.wholePage()->text().contains(QLatin1Char('&')));
    QVERIFY(dialog.separateFrame()->text().contains(QLatin1Char('&')));
}

void TestJavaScripts::scriptsRunWithoutErrors_data()
{
    // mode is stored as an int and turned back into ScriptPreviewMode when the preview page is
    // built.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("mode");
    const QStringList names = javaScriptNames();
    for (int i = 0; i < names.size(); ++i) {
        // Each script gets two rows, one for whole-page mode and one for separate-frame mode.
        // Seven scripts therefore give fourteen rows.
        QTest::addRow("%s, whole page", qPrintable(names.at(i))) << i << int(ScriptPreviewMode::WholePage);
        QTest::addRow("%s, frame", qPrintable(names.at(i))) << i << int(ScriptPreviewMode::SeparateFrame);
    }
}

void TestJavaScripts::scriptsRunWithoutErrors()
{
    QFETCH(int, index);
    QFETCH(int, mode);
    TJavaScriptPreview preview(javaScriptPreviewPage(index, ScriptPreviewMode(mode)), nullptr);
    QVERIFY(preview.browser());
    Console console;
    // The handler is connected before show() so that messages logged while the page loads are also
    // captured.
    connect(preview.browser(), &platform::WebView::consoleMessage, this,
            [&](platform::WebView::ConsoleLevel level, const QString& message, int line, const QString&) {
                const QString text = QString::number(line) + QStringLiteral(": ") + message;
                console.all << text;
                if (level == platform::WebView::ConsoleLevel::Error)
                    console.errors << text;
            });
    preview.show();
    QSignalSpy loaded(&preview, &TJavaScriptPreview::pageLoaded);
    QVERIFY(loaded.wait(60000));
    // The first argument of pageLoaded is the load's success flag.
    QCOMPARE(loaded.first().first().toBool(), true);
    // Let timers run a while: errors can come after the load.
    QTest::qWait(1500);
    // The page's scripts ran: the document holds the script's markup and
    // a deliberate fault would have shown on the console.
    const QString probe = mode == int(ScriptPreviewMode::WholePage)
        ? QStringLiteral("document.scripts.length")
        : QStringLiteral("document.querySelector('iframe').contentDocument.scripts.length");
    // Exactly one script element must be present, either in the top document or, in frame mode, in
    // the iframe's document.
    QCOMPARE(evaluateInPage(preview.browser(), probe).toInt(), 1);
    // Schedules a call to a function that does not exist. The trailing "; 0" gives the evaluation
    // a plain value. The resulting error proves the console hook works. Because it must then be
    // the only error, any error logged by the script itself makes the check fail, and the full
    // console is printed.
    evaluateInPage(preview.browser(), QStringLiteral("setTimeout(function () { undefinedFunction(); }, 0); 0"));
    QTRY_VERIFY_WITH_TIMEOUT(!console.errors.isEmpty(), 10000);
    QVERIFY2(console.errors.size() == 1 && console.errors.first().contains(QLatin1String("undefinedFunction")),
             qPrintable(console.all.join(QLatin1Char('\n'))));
}

void TestJavaScripts::scriptsWork_data()
{
    QTest::addColumn<QString>("name");
    // act is evaluated once, right after the page has loaded; check is polled afterwards until it
    // returns true.
    QTest::addColumn<QString>("act");   // run once loaded
    QTest::addColumn<QString>("check"); // run after a while; must give true
    // The clock needs no action ("0"); the check only requires the span to read as hh:mm:ss.
    QTest::newRow("clock") << "Clock" << "0"
                           << "/^\\d\\d:\\d\\d:\\d\\d$/.test(document.querySelector('span').textContent)";
    QTest::newRow("timer") << "Timer"
                           << "document.querySelector('input').click(); 0"
                           << "document.querySelector('input').value === 'Stop'"
                              " && document.querySelector('span').textContent !== '00:00.0'"
                              " && /^\\d\\d:\\d\\d\\.\\d$/.test(document.querySelector('span').textContent)";
    // window.open is replaced by a stub that records URLs instead of opening windows. The query '
    // tags & frames ' must arrive trimmed, with the spaces encoded as %20 and the ampersand as
    // %26. location.protocol still being file: shows that submitting did not navigate the page.
    QTest::newRow("search pad") << "Search Pad"
                                << "window.opened = []; window.open = function (url) { window.opened.push(url); return null; };"
                                   "var f = document.forms[0]; f.elements.words.value = ' tags & frames ';"
                                   "f.elements.engine.selectedIndex = 1; f.requestSubmit(); 0"
                                << "window.opened.length === 1"
                                   " && window.opened[0] === 'https://www.google.com/search?q=tags%20%26%20frames'"
                                   " && location.protocol === 'file:'";
    QTest::newRow("animated buttons") << "Animated Buttons"
                                      << "document.querySelector('a').dispatchEvent(new MouseEvent('mouseenter')); 0"
                                      << "getComputedStyle(document.querySelector('a')).backgroundColor === 'rgb(255, 204, 0)'"
                                         " && getComputedStyle(document.querySelectorAll('a')[1]).backgroundColor === 'rgb(0, 51, 102)'";
    // The form is submitted three times in a row: once with hours 10, once with hours 30, and once
    // with a non-numeric rate. The cost text from each submission is stored on window so the check
    // can compare all three at the end.
    QTest::newRow("calculator") << "ISP Cost Calculator"
                                << "var f = document.forms[0]; f.elements.hours.value = '10'; f.requestSubmit();"
                                   "window.within = f.elements.cost.value;"
                                   "f.elements.hours.value = '30'; f.requestSubmit(); window.over = f.elements.cost.value;"
                                   "f.elements.rate.value = 'abc'; f.requestSubmit(); window.bad = f.elements.cost.value; 0"
                                << "window.within === 'Monthly cost: 19.95, yearly cost: 239.40'"
                                   " && window.over === 'Monthly cost: 34.95, yearly cost: 419.40'"
                                   " && window.bad === 'Please enter a number of 0 or more in each field.'";
    // The stub records the url, name and features of each call, so a single open call gives a
    // length of 3. The check requires the url to end in /popup.html, the features to begin with
    // the size, and the main page to stay where it was.
    QTest::newRow("popup") << "Popup Window"
                           << "window.opened = []; window.open = function (url, name, features) {"
                              " window.opened.push(url, name, features); return { focus: function () {} }; };"
                              "document.querySelector('a').click(); 0"
                           << "window.opened.length === 3 && /\\/popup\\.html$/.test(window.opened[0])"
                              " && window.opened[2].indexOf('width=400,height=300') === 0"
                              " && location.protocol === 'file:' && !/popup/.test(location.href)";
    // Choosing the third entry and firing change is expected to navigate the page. scriptsWork
    // therefore never evaluates this row's check string.
    QTest::newRow("jump list") << "Jump List"
                               << "var s = document.forms[0].elements.pages; s.selectedIndex = 2;"
                                  "s.dispatchEvent(new Event('change')); 0"
                               << "/\\/news\\.html$/.test(location.href)";
}

void TestJavaScripts::scriptsWork()
{
    QFETCH(QString, name);
    QFETCH(QString, act);
    QFETCH(QString, check);
    // The script's index is looked up from its name; these rows run only in whole-page mode.
    TJavaScriptPreview preview(javaScriptPreviewPage(int(javaScriptNames().indexOf(name)), ScriptPreviewMode::WholePage),
                               nullptr);
    QVERIFY(preview.browser());
    preview.show();
    QSignalSpy loaded(&preview, &TJavaScriptPreview::pageLoaded);
    QVERIFY(loaded.wait(60000));
    evaluateInPage(preview.browser(), act);
    // The chosen page does not exist, so there is no document to run check in. The test waits for
    // the URL path to change instead.
    if (name == QLatin1String("Jump List")) {
        // The list goes to the page chosen (which is not there).
        QTRY_VERIFY_WITH_TIMEOUT(preview.browser()->url().path().endsWith(QLatin1String("/news.html")), 20000);
        return;
    }
    // Timers of a page off the screen may run slowly.
    QTRY_VERIFY_WITH_TIMEOUT(evaluateInPage(preview.browser(), check).toBool(), 20000);
}

void TestJavaScripts::previewCommand_data()
{
    QTest::addColumn<bool>("frame");
    QTest::newRow("whole page") << false;
    QTest::newRow("separate frame") << true;
}

void TestJavaScripts::previewCommand()
{
    QFETCH(bool, frame);
    QString shownFile;
    QString title;
    bool loadedOk = false;
    // The presenter takes the place of the normal display of the preview. It runs inside the
    // preview button's click, inspects the window, and stores its findings in locals that are
    // checked after click() returns. QVERIFY failures inside it return only from the lambda.
    TJavaScripts::setPreviewPresenter([&](TJavaScriptPreview& preview) {
        title = preview.windowTitle();
        shownFile = preview.pageFile();
        // The page file must exist before the window loads it.
        QVERIFY(QFileInfo::exists(shownFile));
        preview.show();
        QSignalSpy loaded(&preview, &TJavaScriptPreview::pageLoaded);
        QVERIFY(loaded.wait(60000));
        loadedOk = loaded.first().first().toBool();
        // Read once: the file is gone while the window still shows the page.
        QVERIFY(!QFileInfo::exists(shownFile));
        QCOMPARE(preview.pageFile(), QString());
        const QString where = frame ? QStringLiteral("document.querySelector('iframe').contentDocument.body.innerHTML")
                                    : QStringLiteral("document.body.innerHTML");
        // Search Pad's markup contains a form, and it is looked for in the iframe's body in frame
        // mode or in the page body otherwise.
        QVERIFY(evaluateInPage(preview.browser(), where).toString().contains(QLatin1String("<form>"), Qt::CaseInsensitive));
    });
    TJavaScripts dialog(*form);
    dialog.scripts()->setCurrentRow(2); // Search Pad
    (frame ? dialog.separateFrame() : dialog.wholePage())->setChecked(true);
    dialog.previewButton()->click();
    QCOMPARE(title, QStringLiteral("JavaScript Preview"));
    QCOMPARE(QFileInfo(shownFile).fileName(), QStringLiteral("javatmp.html"));
    // The file was created under the environment's tmp directory, so the TMPDIR set in init was
    // honoured.
    QVERIFY(shownFile.startsWith(env->path(QStringLiteral("tmp/"))));
    QVERIFY(loadedOk);
    // No javatmp.html or tavrel-javascript- entry remains anywhere in the environment once the
    // preview is done.
    QCOMPARE(pageLeftovers(env->root()), QStringList());
    // Previewing writes into no document.
    QCOMPARE(form->PageControl1->count(), 0);
}

void TestJavaScripts::progressBar()
{
    TJavaScriptPreview preview(QStringLiteral("<P>x"), nullptr);
    QProgressBar* bar = preview.progress();
    QCOMPARE(preview.exitButton()->text(), QStringLiteral("E&xit"));
    QCOMPARE(preview.exitButton()->toolTip(), QStringLiteral("Exit the JavaScript preview screen"));
    preview.show();
    // BrowserProgress(value, maximum) copies both numbers into the bar. At 30 of 200 the bar is
    // shown, at 200 of 200 it is hidden, and at 10 of 100 it is shown again.
    preview.BrowserProgress(30, 200);
    QCOMPARE(bar->maximum(), 200);
    QCOMPARE(bar->value(), 30);
    QVERIFY(bar->isVisible());
    preview.BrowserProgress(200, 200);
    QVERIFY(!bar->isVisible());
    preview.BrowserProgress(10, 100);
    QVERIFY(bar->isVisible());
    QSignalSpy loaded(&preview, &TJavaScriptPreview::pageLoaded);
    QVERIFY(loaded.wait(60000));
    // When the real load of "<P>x" finishes, the bar is hidden and its value reads 100.
    QTRY_VERIFY(!bar->isVisible());
    QCOMPARE(bar->value(), 100);
}

void TestJavaScripts::nextInsertsScript()
{
    form->CreateNewTab(true);
    platform::TSyntaxMemo* memo = form->activeEditor();
    memo->Lines().setText(QStringLiteral("<BODY>\nXYZ\n</BODY>"));
    const QString before = memo->Lines().text();
    // "<BODY>\n" is 7 characters long, so positions 7 to 10 select exactly "XYZ".
    memo->SetSelection(7, 10); // "XYZ"
    QCOMPARE(memo->SelectedText(), QStringLiteral("XYZ"));
    const int tabs = form->PageControl1->count();

    TJavaScripts dialog(*form);
    dialog.scripts()->setCurrentRow(0);
    dialog.nextButton()->click();

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(form->PageControl1->count(), tabs);
    // The insertion text uses CRLF line ends, while the editor text is compared with LF line ends,
    // so the expected text is normalized first. The script replaces the selected XYZ in the
    // current tab, and no new tab is opened.
    const QString inserted = QString(javaScriptInsertion(0)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QVERIFY(inserted.startsWith(QLatin1String("<!-- Clock")));
    QVERIFY(inserted.contains(QLatin1String("<SCRIPT")));
    QCOMPARE(memo->Lines().text(), QStringLiteral("<BODY>\n") + inserted + QStringLiteral("\n</BODY>"));
    QVERIFY(!form->activeDocument()->isClean());
    // One undo step takes it all back.
    memo->Undo();
    QCOMPARE(memo->Lines().text(), before);
}

void TestJavaScripts::nextWithoutDocument()
{
    QCOMPARE(form->PageControl1->count(), 0);
    TJavaScripts dialog(*form);
    // Row 6 is Jump List. With no tab open, Next creates exactly one tab whose whole text is that
    // script's insertion.
    dialog.scripts()->setCurrentRow(6);
    dialog.nextButton()->click();
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(form->activeEditor()->Lines().text(),
             QString(javaScriptInsertion(6)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TestJavaScripts::cancelChangesNothing()
{
    form->CreateNewTab(true);
    form->activeEditor()->Lines().setText(QStringLiteral("<P>mine"));
    // The document is marked clean first, so isClean at the end shows that cancelling left it
    // unmodified.
    form->activeDocument()->setClean(true);
    TJavaScripts dialog(*form);
    dialog.scripts()->setCurrentRow(3);
    dialog.cancelButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("<P>mine"));
    QVERIFY(form->activeDocument()->isClean());
}

void TestJavaScripts::insertCommand()
{
    form->CreateNewTab(true);
    bool seen = false;
    // The handler runs when a TJavaScripts dialog is shown modally. It picks row 4, ISP Cost
    // Calculator, and presses Next. seen proves that the InsJava command opened the dialog.
    whenModal<TJavaScripts>([&](TJavaScripts* dialog) {
        seen = true;
        dialog->scripts()->setCurrentRow(4);
        dialog->nextButton()->click();
    });
    run(*form, Cmd::InsJava);
    QVERIFY(seen);
    QVERIFY(form->activeEditor()->Lines().text().startsWith(QLatin1String("<!-- ISP Cost Calculator")));
}

// Supplies main() for this test class.
TAVREL_WEB_TEST_MAIN(TestJavaScripts)

#include "tst_javascripts.moc"
