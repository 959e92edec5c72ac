// Opening web pages: the dialog's rules, the recent list, where the page goes,
// and the transfer's limits, against a server of the test's own on 127.0.0.1.
#include "LocalHttpServer.h"

#include "app/DocumentFiles.h"
#include "app/DocumentTab.h"
#include "app/ExceptionHandler.h"
#include "app/Extensions.h"
#include "app/ProgramEntry.h"
#include "app/RecentFiles.h"
#include "app/TCriticalError.h"
#include "app/TMainForm.h"
#include "net/HttpClient.h"
#include "net/Net.h"
#include "net/OpenFromNet.h"
#include "net/TOpenFromNet.h"
#include "platform/Progress.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using platform::Prompts;

namespace {

// Section name under which limits() stores TimeLimit and SizeLimit, both as strings, before the
// transfer reads them.
const QString Internet = QStringLiteral("Internet");

// Stops every transfer at its first report.
class CancellingProgress : public platform::Progress {
public:
    void begin(const QString&, qint64) override {}
    // Returning false is the cancel answer, and begin() and end() do nothing, so installing this
    // object only makes the first progress report end the transfer.
    bool advance(qint64) override { return false; }
    void end() override {}
};

// Returns the texts of the recent web pages menu from action index 2 on. The first two actions are
// not recent entries, so the result lines up entry for entry with recentWebPages().
// recentEntryFetches triggers index 2 as the first entry for the same reason.
QStringList webMenuEntries(TMainForm& form)
{
    QStringList list;
    const QList<QAction*> items = RecentFiles::of(form)->openWebMenu()->actions();
    for (qsizetype n = 2; n < items.size(); ++n)
        list << items.at(n)->text();
    return list;
}

} // namespace

// Every test slot gets its own settings environment, local server and started main form from
// init(), and cleanup() takes them down again, so no test sees another's recent list, prompts or
// tabs.
class TestOpenFromNet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Added once for the whole run, ahead of every startEditor() call in init().
        addExtension(&installRecentFiles);
        addExtension(&installNet);
    }
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // Both values are stored before startEditor() runs, so start-up reads them.
        WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String, QStringLiteral("NO"),
                     QStringLiteral("FirstRun"));
        WriteSetting(ConfigurationKey, QStringLiteral("Startup"), SettingKind::String, QStringLiteral("False"),
                     QStringLiteral("RecentlyUsed"));
        reports.clear();
        // Error dialogs are not shown. Their messages are collected in reports, which the tests
        // count (exactly one for a failed transfer, none for a cancel) and print when a check
        // fails.
        setErrorPresenter([this](TCriticalError& dialog) { reports << dialog.errorInfo().message; });
        server = std::make_unique<LocalHttpServer>();
        form = startEditor({});
        // Polls until the form has finished its first activation, so no test acts on a
        // half-started window.
        QTRY_VERIFY(!form->FirstActivation);
    }
    void cleanup()
    {
        if (form) {
            // Every document is marked clean before close(), so closing does not depend on the
            // text the tests put into tabs.
            for (int n = 0; n < form->PageControl1->count(); ++n)
                if (DocumentTab* doc = form->documentAt(n))
                    doc->setClean(true);
            form->close();
        }
        // The form is destroyed before the server and the environment last, the reverse of the
        // order init() built them in.
        form.reset();
        server.reset();
        setErrorPresenter({});
        env.reset();
    }

    void addressWithoutScheme();
    void sameAddressTwiceAndInOtherCase();
    void reusesEmptyDocument();
    void newTabBesideText();
    void errorStatusOpensItsPage();
    void inputMessages_data();
    void inputMessages();
    void transferErrorChangesNothing();
    void limits_data();
    void limits();
    void redirectFollowed();
    void charsetOfServerAndPage();
    void recentEntryFetches();
    void cancelLeavesEverything();
    void dialogListAndField();
    void largePageInPieces();

private:
    // Types the text into the dialog and presses Open.
    void openThroughDialog(const QString& text)
    {
        // The tests read the result as soon as this returns, so clicking Open must finish the
        // whole fetch, or its failure, inside click().
        TOpenFromNet dialog(*form);
        dialog.ComboBox1->setEditText(text);
        dialog.OpenBtn->click();
    }
    // Text of the active editor, used to check what the fetched page put there.
    QString activeText() const { return form->activeEditor()->Lines().text(); }
    // Caption of the current tab. After a fetch it is the full address with its scheme
    // (server->url), not the text typed.
    QString activeCaption() const { return form->PageControl1->tabText(form->PageControl1->currentIndex()); }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<TMainForm> form;
    // Messages caught by the error presenter installed in init(), cleared before each test.
    QStringList reports;
};

// server->address() is what the user types, without a scheme, and server->url() is the full
// address. The new tab is given text, so the page must go into a tab of its own.
void TestOpenFromNet::addressWithoutScheme()
{
    server->page("/page.html", "<html><body>Hello</body></html>");
    form->CreateNewTab(true);
    form->activeEditor()->Lines().setText(QStringLiteral("my own text"));
    // The page's tab is appended after this one, so documentAt(tabsBefore - 1) below still finds
    // the user's text.
    const int tabsBefore = form->PageControl1->count();

    openThroughDialog(server->address("/page.html"));

    QVERIFY2(reports.isEmpty(), qPrintable(reports.join('\n')));
    QCOMPARE(form->PageControl1->count(), tabsBefore + 1);
    QCOMPARE(activeCaption(), server->url("/page.html"));
    QCOMPARE(activeText(), QStringLiteral("<html><body>Hello</body></html>"));
    DocumentTab* doc = form->activeDocument();
    // A fetched page arrives as a clean, unmodified document with nothing to undo, image 1 and no
    // file path.
    QVERIFY(doc->isClean());
    QVERIFY(!doc->editor()->Modified());
    QVERIFY(!doc->editor()->CanUndo());
    QCOMPARE(doc->image(), 1);
    QVERIFY(doc->filePath().isEmpty());
    // The list keeps the text as typed, without the scheme put in front.
    QCOMPARE(recentWebPages(), QStringList{server->address("/page.html")});
    // The menu shows the same list as the stored setting.
    QCOMPARE(webMenuEntries(*form), QStringList{server->address("/page.html")});
    // The user's document is untouched.
    QCOMPARE(form->documentAt(tabsBefore - 1)->editor()->Lines().text(), QStringLiteral("my own text"));
}

// The server serves different bodies for the two cases of the path, so the text "two" proves the
// upper-case address was fetched rather than matched to the first entry.
void TestOpenFromNet::sameAddressTwiceAndInOtherCase()
{
    server->page("/a.html", "one");
    server->page("/A.HTML", "two");
    openThroughDialog(server->address("/a.html"));
    openThroughDialog(server->address("/a.html"));
    // The repeated address stays one entry.
    QCOMPARE(recentWebPages(), QStringList{server->address("/a.html")});
    openThroughDialog(server->address("/A.HTML"));
    // An address that differs only in case is a separate entry, added after the existing one.
    QCOMPARE(recentWebPages(), (QStringList{server->address("/a.html"), server->address("/A.HTML")}));
    QCOMPARE(webMenuEntries(*form), recentWebPages());
    QCOMPARE(activeText(), QStringLiteral("two"));
}

// A new untitled tab with no text is reused. The count stays the same, and the active DocumentTab
// is the same object, now captioned with the page's address.
void TestOpenFromNet::reusesEmptyDocument()
{
    server->page("/p.html", "<p>page</p>");
    form->CreateNewTab(true);
    DocumentTab* empty = form->activeDocument();
    const int tabs = form->PageControl1->count();
    openThroughDialog(server->address("/p.html"));
    QCOMPARE(form->PageControl1->count(), tabs);
    QCOMPARE(form->activeDocument(), empty);
    QCOMPARE(activeCaption(), server->url("/p.html"));
    QCOMPARE(activeText(), QStringLiteral("<p>page</p>"));
}

// After every tab is closed, the first fetch makes one tab. The second fetch of the same address
// adds another, because the first tab now holds the page's text.
void TestOpenFromNet::newTabBesideText()
{
    server->page("/p.html", "page");
    const int tabs = form->PageControl1->count();
    // With no document at all a new one is made too.
    while (form->PageControl1->count() > 0)
        form->CloseTab(0);
    openThroughDialog(server->address("/p.html"));
    QCOMPARE(form->PageControl1->count(), 1);
    Q_UNUSED(tabs);
    openThroughDialog(server->address("/p.html"));
    QCOMPARE(form->PageControl1->count(), 2);
}

void TestOpenFromNet::errorStatusOpensItsPage()
{
    // A 404 answer with an HTML body is still a page. Its body is opened and captioned like any
    // other, and nothing is reported.
    server->set("/gone.html", {404, "Content-Type: text/html\r\n", "<html>Not here</html>"});
    openThroughDialog(server->address("/gone.html"));
    QVERIFY(reports.isEmpty());
    QCOMPARE(activeText(), QStringLiteral("<html>Not here</html>"));
    QCOMPARE(activeCaption(), server->url("/gone.html"));
}

// Each row pairs input that is refused before any request with the message and prompt kind
// expected. The kind is carried as an int and compared as an int in inputMessages().
void TestOpenFromNet::inputMessages_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    // An empty field gets an information message, and a scheme with no host gets an error.
    QTest::newRow("empty") << "" << int(Prompts::Kind::Information) << "Please enter a valid URL!";
    QTest::newRow("bare scheme") << "http://" << int(Prompts::Kind::Error)
                                 << "You must enter a valid URL before you can download a web page!";
}

void TestOpenFromNet::inputMessages()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(QString, message);
    const int tabs = form->PageControl1->count();
    TOpenFromNet dialog(*form);
    // The dialog is shown so that isVisible() can prove it stays open after the refusal.
    dialog.show();
    dialog.ComboBox1->setEditText(typed);
    dialog.OpenBtn->click();
    QCOMPARE(env->prompts.messages(), QStringList{message});
    QCOMPARE(int(env->prompts.asked.last().kind), kind);
    // The dialog stays open and nothing was fetched or stored.
    QVERIFY(dialog.isVisible());
    // requested lists every path the server was asked for. Empty means the refused input never
    // reached the network.
    QVERIFY(server->requested.isEmpty());
    QCOMPARE(form->PageControl1->count(), tabs);
    QVERIFY(recentWebPages().isEmpty());
}

void TestOpenFromNet::transferErrorChangesNothing()
{
    // A port nothing listens on: the server's own, closed.
    const QString address = server->address("/x.html");
    server.reset();
    form->CreateNewTab(true);
    const int tabs = form->PageControl1->count();
    TOpenFromNet dialog(*form);
    dialog.show();
    dialog.ComboBox1->setEditText(address);
    dialog.OpenBtn->click();
    // Unlike refused input, a failed transfer reports one error and closes the dialog, while the
    // empty tab keeps its Untitled caption.
    QCOMPARE(reports.size(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(form->PageControl1->count(), tabs);
    QVERIFY(activeCaption().startsWith(QStringLiteral("Untitled")));
    QVERIFY(recentWebPages().isEmpty());
}

// Each row names a path set up in limits() and a fragment of the expected error. The 1 second and
// 1 MB in the texts are the limits limits() stores, and 5 is the redirect count the transfer
// reports.
void TestOpenFromNet::limits_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("silent server") << QByteArray("/slow") << "did not send the page within 1 seconds";
    QTest::newRow("announced size") << QByteArray("/huge") << "is larger than 1 MB";
    QTest::newRow("unannounced size") << QByteArray("/chunked") << "is larger than 1 MB";
    QTest::newRow("redirect loop") << QByteArray("/loop1") << "more than 5 times";
    QTest::newRow("redirect to itself") << QByteArray("/loop") << "more than 5 times";
    QTest::newRow("redirect out of the web") << QByteArray("/tofile") << "not a web address";
}

void TestOpenFromNet::limits()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, message);
    // Both limits are set to 1, one second and one MB, so each row fails fast.
    WriteSetting(ConfigurationKey, Internet, SettingKind::String, QStringLiteral("1"), QStringLiteral("TimeLimit"));
    WriteSetting(ConfigurationKey, Internet, SettingKind::String, QStringLiteral("1"), QStringLiteral("SizeLimit"));
    LocalHttpServer::Answer silent;
    // A silent answer never replies, so only the time limit can end the fetch.
    silent.silent = true;
    server->set("/slow", silent);
    // 2 MiB with an announced size, twice the size limit.
    server->page("/huge", QByteArray(2 * 1024 * 1024, 'x'));
    LocalHttpServer::Answer chunked;
    // Sent chunked, the 3 MiB body has no announced size, so the limit must be applied to the
    // bytes as they arrive.
    chunked.chunked = true;
    chunked.body = QByteArray(3 * 1024 * 1024, 'x');
    server->set("/chunked", chunked);
    // A path that redirects to itself and two paths that redirect to each other must both stop at
    // the redirect limit.
    server->redirect("/loop", "/loop");
    server->redirect("/loop1", "/loop2");
    server->redirect("/loop2", "/loop1");
    // A redirect to a file: URL must be refused as not a web address rather than followed.
    server->redirect("/tofile", "file:///etc/passwd");

    form->CreateNewTab(true);
    const int tabs = form->PageControl1->count();
    QElapsedTimer timer;
    timer.start();
    openThroughDialog(server->address(QString::fromLatin1(path)));
    // 10 seconds is far above the 1 second limit, so a fetch that hangs fails here instead of
    // stalling the run.
    QVERIFY(timer.elapsed() < 10000);
    // On failure the message shows the caption, the first 200 characters of text and the number of
    // requests, which tells which step went wrong.
    QVERIFY2(reports.size() == 1, qPrintable(activeCaption() + QLatin1Char(' ') + activeText().left(200) + QLatin1Char(' ')
                                             + QString::number(server->requested.size())));
    QVERIFY2(reports.first().contains(message), qPrintable(reports.first()));
    QCOMPARE(form->PageControl1->count(), tabs);
    // The tab made by CreateNewTab() is left without any partial body.
    QVERIFY(activeText().isEmpty());
    QVERIFY(recentWebPages().isEmpty());
}

void TestOpenFromNet::redirectFollowed()
{
    server->redirect("/old.html", "/new.html");
    server->page("/new.html", "moved here");
    openThroughDialog(server->address("/old.html"));
    // The text comes from the redirect target, while the caption below keeps the requested
    // address.
    QCOMPARE(activeText(), QStringLiteral("moved here"));
    // The caption is the address asked for.
    QCOMPARE(activeCaption(), server->url("/old.html"));
}

void TestOpenFromNet::charsetOfServerAndPage()
{
    // Here the charset is given only in the Content-Type header. The second page gives it only in
    // a meta tag inside the body.
    server->page("/latin.html", "caf\xE9", "text/html; charset=ISO-8859-1");
    server->page("/koi.html", "<meta charset=\"koi8-r\">\xF0\xD2\xC9\xD7\xC5\xD4");
    openThroughDialog(server->address("/latin.html"));
    QCOMPARE(activeText(), QString::fromUtf8("café"));
    // A page declared as ISO-8859-1 is held in the editor with the Windows1252 encoding.
    QCOMPARE(form->activeEditor()->encoding(), platform::TextEncoding::Windows1252);
    openThroughDialog(server->address("/koi.html"));
    // The body's own meta charset is what decodes its bytes.
    QCOMPARE(activeText(), QString::fromUtf8("<meta charset=\"koi8-r\">Привет"));
}

void TestOpenFromNet::recentEntryFetches()
{
    server->page("/r.html", "recent page");
    // The entry is written straight into the WebFiles settings under the name "1", and the menu is
    // then rebuilt from the settings.
    WriteSetting(ConfigurationKey, QStringLiteral("WebFiles"), SettingKind::String, server->address("/r.html"),
                 QStringLiteral("1"));
    RecentFiles::of(*form)->AddRecentFilesAndWebPagesToMenu(RecentFiles::Which::Web);
    QCOMPARE(webMenuEntries(*form), QStringList{server->address("/r.html")});

    form->CreateNewTab(true);
    DocumentTab* doc = form->activeDocument();
    // Marked not clean but still empty, and the entry still loads into this document rather than a
    // new tab.
    doc->setClean(false); // typed in and emptied again
    QMenu* menu = RecentFiles::of(*form)->openWebMenu();
    // Index 2 is the first recent entry, as in webMenuEntries().
    menu->actions().at(2)->trigger();

    QVERIFY2(reports.isEmpty(), qPrintable(reports.join('\n')));
    QCOMPARE(form->activeDocument(), doc);
    QCOMPARE(activeText(), QStringLiteral("recent page"));
    QCOMPARE(activeCaption(), server->url("/r.html"));
    // The entry keeps the mark and the image the document had; the list is as it was.
    QVERIFY(!doc->isClean());
    QCOMPARE(doc->image(), 0);
    QCOMPARE(recentWebPages(), QStringList{server->address("/r.html")});
    QCOMPARE(webMenuEntries(*form), QStringList{server->address("/r.html")});
}

void TestOpenFromNet::cancelLeavesEverything()
{
    // A 200 answer with empty headers and body and its fourth field set.
    server->set("/slow", LocalHttpServer::Answer{200, {}, {}, true});
    CancellingProgress cancelling;
    // Installed only around this one fetch and removed straight after, so later tests run with the
    // default progress.
    platform::Progress::install(&cancelling);
    form->CreateNewTab(true);
    const int tabs = form->PageControl1->count();
    openThroughDialog(server->address("/slow"));
    platform::Progress::install(nullptr);
    // A cancel is not an error. Nothing is reported, no tab is added, the empty tab keeps its
    // caption and nothing is stored.
    QVERIFY(reports.isEmpty());
    QCOMPARE(form->PageControl1->count(), tabs);
    QVERIFY(activeCaption().startsWith(QStringLiteral("Untitled")));
    QVERIFY(recentWebPages().isEmpty());
}

void TestOpenFromNet::dialogListAndField()
{
    // Two recent entries are stored from index 1. The dialog's list is filled from them while its
    // field starts empty.
    WriteSettingList(ConfigurationKey, QStringLiteral("WebFiles"), 1,
                     {QStringLiteral("example.com/a"), QStringLiteral("example.com/b")});
    TOpenFromNet dialog(*form);
    dialog.show();
    QCOMPARE(dialog.ComboBox1->count(), 2);
    QCOMPARE(dialog.ComboBox1->currentText(), QString());
    // Leaving the field adds its text unless listed in any case; the list is not stored.
    dialog.ComboBox1->setEditText(QStringLiteral("EXAMPLE.COM/A"));
    // editingFinished is emitted by hand to stand for the user leaving the field.
    Q_EMIT dialog.ComboBox1->lineEdit()->editingFinished();
    // "EXAMPLE.COM/A" matches a listed entry when case is ignored, so it is not added. The new
    // text below is added, giving 3 entries.
    QCOMPARE(dialog.ComboBox1->count(), 2);
    dialog.ComboBox1->setEditText(QStringLiteral("example.com/c"));
    Q_EMIT dialog.ComboBox1->lineEdit()->editingFinished();
    QCOMPARE(dialog.ComboBox1->count(), 3);
    // Adding to the combo box does not write the WebFiles setting, which still holds 2 entries.
    QCOMPARE(recentWebPages().size(), 2);

    // Keyboard: the label names the field, the tab order follows the layout.
    const QLabel* label = nullptr;
    // The label whose buddy is the combo box is the one whose mnemonic moves focus to it.
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        if (l->buddy() == dialog.ComboBox1)
            label = l;
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("&URL"));
    QCOMPARE(dialog.ComboBox1->nextInFocusChain()->nextInFocusChain() != nullptr, true);
    QWidget* w = dialog.ComboBox1;
    QStringList order;
    // Walks five focus steps, skipping widgets that take no focus or are hidden, and keeps the
    // texts of the buttons it meets. The first four must be in layout order.
    for (int n = 0; n < 5; ++n) {
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || !w->isVisible())
            w = w->nextInFocusChain();
        if (auto* b = qobject_cast<QPushButton*>(w))
            order << b->text();
    }
    QCOMPARE(order.mid(0, 4), (QStringList{"&Browse", "&Open", "&Cancel", "&Help"}));
}

void TestOpenFromNet::largePageInPieces()
{
    // More than one piece of the editor's loading, with a character across the cut.
    QByteArray body(1024 * 1024 - 1, 'a');
    // 1 MiB − 1 bytes of 'a' put the two added bytes at offsets 1048575 and 1048576, across the 1
    // MiB mark. 1 MiB of 'b' follows, making 2 MiB + 1 bytes in all.
    body += QByteArray("\xC3\xA9") + QByteArray(1024 * 1024, 'b');
    server->page("/big.html", body, "text/html; charset=utf-8");
    openThroughDialog(server->address("/big.html"));
    // Comparing bytes rather than text shows any character that was split or lost at the cut.
    QCOMPARE(form->activeEditor()->Lines().utf8(), body);
}

// QTEST_MAIN builds the QApplication the widgets need and runs every private slot as a test.
QTEST_MAIN(TestOpenFromNet)
#include "tst_openfromnet.moc"
