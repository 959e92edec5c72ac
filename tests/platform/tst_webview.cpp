// The embedded browser's notice that a page loaded has been drawn.
#include "platform/WebView.h"
#include "support/PageScript.h"
#include "support/WebTestMain.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using platform::WebView;

class TestWebView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void drawnAfterEachLoad();
    void replacedLoadIsNotDrawn();
    void failedLoadIsNotDrawn();
    void pageCannotFakeOrSeeTheMark();

private:
    QUrl page(const QString& name, const QByteArray& html);

    QTemporaryDir dir;
    std::unique_ptr<QWidget> window;
    WebView* view = nullptr;
};

void TestWebView::init()
{
    window = std::make_unique<QWidget>();
    window->resize(300, 200);
    QString error;
    view = platform::createWebView(window.get(), &error);
    QVERIFY2(view, qPrintable(error));
    view->resize(300, 200);
    window->show();
}

void TestWebView::cleanup()
{
    window.reset();
    view = nullptr;
}

QUrl TestWebView::page(const QString& name, const QByteArray& html)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size())
        qFatal("cannot write a test page");
    return QUrl::fromLocalFile(file.fileName());
}

// Each load that ends well is drawn once, after its loadFinished.
void TestWebView::drawnAfterEachLoad()
{
    QStringList events;
    connect(view, &WebView::loadFinished, this, [&](bool ok) { events << (ok ? "loaded" : "failed"); });
    connect(view, &WebView::pageDrawn, this, [&] { events << "drawn"; });
    view->load(page("one.html", "<p>one</p>"));
    QTRY_COMPARE_WITH_TIMEOUT(events, QStringList({"loaded", "drawn"}), 60000);
    view->load(page("two.html", "<p>two</p>"));
    QTRY_COMPARE_WITH_TIMEOUT(events, QStringList({"loaded", "drawn", "loaded", "drawn"}), 20000);
    // Nothing more comes of them.
    QTest::qWait(1500);
    QCOMPARE(events.size(), 4);
}

// A load that another takes the place of before it is drawn ends without
// its notice: only the later page's comes.
void TestWebView::replacedLoadIsNotDrawn()
{
    QSignalSpy loaded(view, &WebView::loadFinished);
    QSignalSpy drawn(view, &WebView::pageDrawn);
    view->load(page("first.html", "<p>first</p>"));
    QVERIFY(loaded.wait(60000));
    QCOMPARE(drawn.count(), 0);
    const QUrl second = page("second.html", "<p>second</p>");
    view->load(second);
    QTRY_COMPARE_WITH_TIMEOUT(drawn.count(), 1, 20000);
    QCOMPARE(view->url(), second);
    QTest::qWait(1500);
    QCOMPARE(drawn.count(), 1);
}

void TestWebView::failedLoadIsNotDrawn()
{
    QSignalSpy loaded(view, &WebView::loadFinished);
    QSignalSpy drawn(view, &WebView::pageDrawn);
    view->load(QUrl::fromLocalFile(dir.filePath("missing.html")));
    QVERIFY(loaded.wait(60000));
    QCOMPARE(loaded.last().first().toBool(), false);
    QTest::qWait(1500);
    QCOMPARE(drawn.count(), 0);
}

// The program's mark lives apart from the page's scripts: the page's own
// variable of that name and its own requestAnimationFrame are left as they
// were, and the notice still comes.
void TestWebView::pageCannotFakeOrSeeTheMark()
{
    QSignalSpy drawn(view, &WebView::pageDrawn);
    view->load(page("own.html",
        "<script>window.tavrelDrawn = 'mine'; "
        "window.requestAnimationFrame = null;</script>"
        "<p>own</p>"));
    QVERIFY(drawn.wait(60000));
    QCOMPARE(evaluateInPage(view, QStringLiteral("window.tavrelDrawn")).toString(), QStringLiteral("mine"));
    QCOMPARE(evaluateInPage(view, QStringLiteral("window.requestAnimationFrame === null")).toBool(), true);
}

TAVREL_WEB_TEST_MAIN(TestWebView)

#include "tst_webview.moc"
