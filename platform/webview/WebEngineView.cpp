// The web view module: the one place that links the web engine.
#include "platform/WebView.h"

#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

class WebEngineView final : public platform::WebView {
public:
    explicit WebEngineView(QWidget* parent) : WebView(parent), m_view(new QWebEngineView(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_view);
        setFocusProxy(m_view);
        connect(m_view, &QWebEngineView::loadFinished, this, &WebView::loadFinished);
    }

    void load(const QUrl& url) override { m_view->load(url); }
    QUrl url() const override { return m_view->url(); }

private:
    QWebEngineView* m_view;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::WebView* tavrel_createWebView(QWidget* parent)
{
    return new WebEngineView(parent);
}
