// The web view module: the one place that links the web engine.
#include "platform/WebView.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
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
    }

    void load(const QUrl& url) override { m_view->load(url); }
    QUrl url() const override { return m_view->url(); }
    void runJavaScript(const QString& script, const std::function<void(const QVariant&)>& result) override
    {
        m_view->page()->runJavaScript(script, result);
    }

private:
    QWebEngineView* m_view;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::WebView* tavrel_createWebView(QWidget* parent)
{
    return new WebEngineView(parent);
}
