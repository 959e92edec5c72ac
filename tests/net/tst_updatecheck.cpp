// The update check against a server of the test's own, the Update
// Information window and the Internet Links submenu.
#include "LocalHttpServer.h"

#include "app/ExceptionHandler.h"
#include "app/Extensions.h"
#include "app/ProgramEntry.h"
#include "app/TCriticalError.h"
#include "app/TMainForm.h"
#include "net/HttpClient.h"
#include "net/InternetLinks.h"
#include "net/Net.h"
#include "net/TUpdateCheck.h"
#include "net/TUpdateInfo.h"
#include "net/UpdateCheck.h"
#include "platform/Shell.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

namespace {

// Returns the first visible top-level widget of type T, or nullptr. It is used both to find the
// modal Update Information window and to check that the checking window has gone.
template <typename T>
T* shownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(w); found && found->isVisible())
            return found;
    return nullptr;
}

} // namespace

// Each slot gets a fresh environment, local server and started form. The update server setting
// points at the local server before the form starts.
class TestUpdateCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { addExtension(&installNet); }
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String, QStringLiteral("NO"),
                     QStringLiteral("FirstRun"));
        WriteSetting(ConfigurationKey, QStringLiteral("Startup"), SettingKind::String, QStringLiteral("False"),
                     QStringLiteral("RecentlyUsed"));
        reports.clear();
        opened.clear();
        setErrorPresenter([this](TCriticalError& dialog) { reports << dialog.errorInfo().message; });
        // URLs the code asks to open are recorded instead, and returning true reports each open as
        // done.
        platform::setOpenUrlHandler([this](const QUrl& url) {
            opened << url;
            return true;
        });
        server = std::make_unique<LocalHttpServer>();
        WriteSetting(ConfigurationKey, QStringLiteral("Internet"), SettingKind::String,
                     QStringLiteral("http://127.0.0.1:%1/").arg(server->port()), QStringLiteral("UpdateServer"));
        form = startEditor({});
        QTRY_VERIFY(!form->FirstActivation);
    }
    void cleanup()
    {
        form->close();
        form.reset();
        server.reset();
        // Both handlers are reset, so nothing keeps the lambdas that point at this test object.
        platform::setOpenUrlHandler({});
        setErrorPresenter({});
        env.reset();
    }

    void addresses();
    void sameVersionHasNoUpdate();
    void newerVersionShowsDescription();
    void hostingErrorPageAborts();
    void notANumberIsReported();
    void descriptionErrorPage();
    void statusTexts();
    void internetLinks();

private:
    // Runs the check; `inInfo` acts on the Update Information window while it is shown.
    void check(std::function<void(TUpdateInfo&)> inInfo = {})
    {
        // infoSeen proves the callback ran. Tests that pass a callback check it after the check.
        infoSeen = false;
        if (inInfo)
            QTimer::singleShot(0, this, [this, inInfo] { inInfoWhenShown(inInfo); });
        checkForUpdate(*form);
    }
    void inInfoWhenShown(std::function<void(TUpdateInfo&)> inInfo)
    {
        TUpdateInfo* info = shownWindow<TUpdateInfo>();
        // The window may not be shown yet, or not yet modal, so this tries again every 10 ms.
        if (!info || !info->isModal()) {
            QTimer::singleShot(10, this, [this, inInfo] { inInfoWhenShown(inInfo); });
            return;
        }
        infoSeen = true;
        inInfo(*info);
        // Pressing Exit ends the modal window, which lets checkForUpdate() return.
        info->ExitBtn->click();
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<TMainForm> form;
    QStringList reports;
    QList<QUrl> opened;
    bool infoSeen = false;
};

void TestUpdateCheck::addresses()
{
    // The base without the trailing slash that init() stored.
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server->port());
    QCOMPARE(versionFileAddress(), base + "/files/updates/tavrel.txt");
    QCOMPARE(descriptionFileAddress(), base + "/files/updates/tfingertavrel.rtf");
    QCOMPARE(downloadPageAddress(), base + "/download.html");
}

void TestUpdateCheck::sameVersionHasNoUpdate()
{
    // A version of 130 gives the no-update message. Only the version file is requested, so the
    // description is never fetched.
    server->page("/files/updates/tavrel.txt", "130", "text/plain");
    check();
    QCOMPARE(env->prompts.messages(), QStringList{"There is no update available at the moment."});
    QVERIFY(reports.isEmpty());
    QVERIFY(!shownWindow<TUpdateCheck>());
    QCOMPARE(server->requested, QList<QByteArray>{"/files/updates/tavrel.txt"});
}

void TestUpdateCheck::newerVersionShowsDescription()
{
    // The trailing CR LF must not stop the number from being read.
    server->page("/files/updates/tavrel.txt", "131\r\n", "text/plain");
    // The description is RTF with a bold group. The window must render it rather than show the
    // markup.
    server->page("/files/updates/tfingertavrel.rtf", "{\\rtf1 Version {\\b 1.31}\\par New things}", "application/rtf");
    QString shown;
    bool bold = false;
    check([&](TUpdateInfo& info) {
        shown = info.RichEdit1->toPlainText();
        const QTextBlock first = info.RichEdit1->document()->firstBlock();
        // Looks through the first block's fragments for "1.31" to check that its bold survived.
        for (auto it = first.begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == QLatin1String("1.31"))
                bold = it.fragment().charFormat().fontWeight() == QFont::Bold;
        QVERIFY(info.RichEdit1->isReadOnly());
        // Download opens the page each time it is pressed; the window stays.
        info.DownloadBtn->click();
        info.DownloadBtn->click();
        QVERIFY(info.isVisible());
    });
    QVERIFY(infoSeen);
    QCOMPARE(shown, QStringLiteral("Version 1.31\nNew things"));
    QVERIFY(bold);
    const QUrl download(downloadPageAddress());
    // One open request per click, both for the download page address.
    QCOMPARE(opened, (QList<QUrl>{download, download}));
    QVERIFY(env->prompts.messages().isEmpty());
    QVERIFY(reports.isEmpty());
    QVERIFY(!shownWindow<TUpdateCheck>());
}

void TestUpdateCheck::hostingErrorPageAborts()
{
    // A 404 answer carrying a hosting error page aborts the check with a message.
    server->set("/files/updates/tavrel.txt", {404, {}, "<html><b>UUNET CONSULTING</b> Not found</html>"});
    check();
    QCOMPARE(env->prompts.messages(), QStringList{"There was an error locating the update file. Aborting update process."});
    // The description was never asked for: no Update Information window.
    QCOMPARE(server->requested, QList<QByteArray>{"/files/updates/tavrel.txt"});
    QVERIFY(!shownWindow<TUpdateCheck>());
}

void TestUpdateCheck::notANumberIsReported()
{
    server->page("/files/updates/tavrel.txt", "one hundred", "text/plain");
    // A version that is not a number makes the check fail inside guarded(), and no prompt is
    // shown.
    QVERIFY(!guarded(form.get(), [&] { check(); }));
    QVERIFY(env->prompts.messages().isEmpty());
    QVERIFY(!shownWindow<TUpdateCheck>());
}

void TestUpdateCheck::descriptionErrorPage()
{
    // 200 is newer, so the description is fetched. Its 404 page is replaced by a text naming the
    // download page.
    server->page("/files/updates/tavrel.txt", "200", "text/plain");
    server->set("/files/updates/tfingertavrel.rtf", {404, {}, "UUNET CONSULTING"});
    QString shown;
    check([&](TUpdateInfo& info) { shown = info.RichEdit1->toPlainText(); });
    QVERIFY(infoSeen);
    QVERIFY(shown.startsWith(QStringLiteral("There was an error locating the update description file.\n\n")));
    QVERIFY(shown.contains(downloadPageAddress()));
    QVERIFY(shown.contains(QStringLiteral("\"Tavrel Edit Professional\"")));
}

void TestUpdateCheck::statusTexts()
{
    // The client's signals are emitted by hand, so the window's status texts are checked without
    // any network.
    TUpdateCheck window;
    HttpClient client;
    window.follow(client);
    Q_EMIT client.connecting();
    QCOMPARE(window.StatusLabel->text(), QStringLiteral("Connecting to update server..."));
    Q_EMIT client.connected();
    QCOMPARE(window.StatusLabel->text(), QStringLiteral("Connected to update server."));
    Q_EMIT client.received(1234);
    QCOMPARE(window.StatusLabel->text(), QStringLiteral("Receving 1234 bytes..."));
    QCOMPARE(window.CancelBtn->text(), QStringLiteral("&Cancel"));
    Q_EMIT client.disconnected();
    QCOMPARE(window.StatusLabel->text(), QStringLiteral("Disconnected from update server."));
    // After the disconnect the button text changes from Cancel to Exit.
    QCOMPARE(window.CancelBtn->text(), QStringLiteral("E&xit"));
    QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(window.windowTitle(), QStringLiteral("Checking for updates"));
}

void TestUpdateCheck::internetLinks()
{
    // Separators are written as "-" so that the menu's layout compares as one list.
    QMenu* menu = form->menus().internetLinks;
    QStringList layout;
    for (QAction* a : menu->actions())
        layout << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(layout, (QStringList{"Quenthaven", "-", "ZDNet", "-", "File Dudes", "Tucows", "Strouds", "-", "Yahoo",
                                  "Excite", "Web Crawler"}));
    QCOMPARE(menu->actions().first()->statusTip(), QStringLiteral("Go to Halvorin's Home Page"));

    // Index 2 comes after the first entry and a separator.
    menu->actions().at(2)->trigger();
    QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://www.zdnet.com/"))});

    // An address of the user's own replaces the default; one that is not a
    // web address is refused rather than opened.
    WriteSetting(ConfigurationKey, QStringLiteral("Internet Links"), SettingKind::String,
                 QStringLiteral("http://mirror.example/tucows"), QStringLiteral("Tucows"));
    WriteSetting(ConfigurationKey, QStringLiteral("Internet Links"), SettingKind::String,
                 QStringLiteral("file:///bin/sh"), QStringLiteral("Yahoo"));
    opened.clear();
    // The indices count separators, so 5 and 8 are the two links whose settings were just written.
    menu->actions().at(5)->trigger();
    menu->actions().at(8)->trigger();
    QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("http://mirror.example/tucows"))});
    // The refused address is shown in a message and never reaches the open handler.
    QCOMPARE(env->prompts.messages(), QStringList{"Could not open file:///bin/sh"});
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
