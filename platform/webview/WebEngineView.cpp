// The web view module: the one place that links the web engine.
#include "platform/WebView.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace {

// Hands the page's console messages (script errors among them) to the view.
class ConsolePage final : public QWebEnginePage {
public:
    ConsolePage(platform::WebView* view, QObject* parent) : QWebEnginePage(parent), m_view(view) {}

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override
    {
        using L = platform::WebView::ConsoleLevel;
        const L mapped = level == ErrorMessageLevel ? L::Error : level == WarningMessageLevel ? L::Warning : L::Info;
        Q_EMIT m_view->consoleMessage(mapped, message, line, source);
    }

private:
    platform::WebView* m_view;
};

class WebEngineView final : public platform::WebView {
public:
    explicit WebEngineView(QWidget* parent) : WebView(parent), m_view(new QWebEngineView(this))
    {
        m_view->setPage(new ConsolePage(this, m_view));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_view);
        setFocusProxy(m_view);
        connect(m_view, &QWebEngineView::loadStarted, this, &WebView::loadStarted);
        connect(m_view, &QWebEngineView::loadProgress, this, &WebView::loadProgress);
        connect(m_view, &QWebEngineView::loadFinished, this, &WebView::loadFinished);
        connect(m_view, &QWebEngineView::loadStarted, this, [this] { ++m_load; });
        connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) {
            if (ok)
                awaitDrawing();
        });
    }

    void load(const QUrl& url) override
    {
        // The wait for the page before ends here, before the engine tells of
        // the new load.
        ++m_load;
        m_view->load(url);
    }
    QUrl url() const override { return m_view->url(); }
    void runJavaScript(const QString& script, const std::function<void(const QVariant&)>& result) override
    {
        m_view->page()->runJavaScript(script, result);
    }

private:
    // The page's first frame is on its way to the screen once a second frame
    // asked for from within the first has come. The mark is set and read in
    // a script world of the view's own, which the page's scripts neither see
    // nor change.
    void awaitDrawing()
    {
        const int load = m_load;
        m_view->page()->runJavaScript(
            QStringLiteral("requestAnimationFrame(() => requestAnimationFrame(() => { window.tavrelDrawn = %1; }))")
                .arg(load),
            QWebEngineScript::ApplicationWorld);
        askDrawn(load, QDeadlineTimer(1000));
    }

    void askDrawn(int load, QDeadlineTimer deadline)
    {
        QTimer::singleShot(16, this, [this, load, deadline] {
            if (load != m_load)
                return;
            // The answer may come as the page goes with the view.
            QPointer<WebEngineView> self(this);
            m_view->page()->runJavaScript(
                QStringLiteral("window.tavrelDrawn === %1").arg(load), QWebEngineScript::ApplicationWorld,
                [self, load, deadline](const QVariant& drawn) {
                    if (!self || load != self->m_load)
                        return;
                    if (drawn.toBool() || deadline.hasExpired())
                        Q_EMIT self->pageDrawn();
                    else
                        self->askDrawn(load, deadline);
                });
        });
    }

    QWebEngineView* m_view;
    int m_load = 0; // loads asked for or started: a later load ends the wait for an earlier one
};

} // namespace

extern "C" Q_DECL_EXPORT platform::WebView* tavrel_createWebView(QWidget* parent)
{
    return new WebEngineView(parent);
}
