/*
 * Hosts the web view in a margin-free layout and makes it lazily in view(), which both showEvent
 * and navigate call; until the view exists url() is empty.
 */
#include "preview/BrowserTab.h"

#include "platform/WebView.h"

#include <QLabel>
#include <QVBoxLayout>

BrowserTab::BrowserTab(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

platform::WebView* BrowserTab::view()
{
    if (!m_view) {
        QString error;
        m_view = platform::createWebView(this, &error);
        if (!m_view) {
            // The editor goes on without its internal browser; the tab says why.
            if (!findChild<QLabel*>()) {
                auto* label = new QLabel(tr("The internal browser could not be started: %1").arg(error), this);
                label->setWordWrap(true);
                layout()->addWidget(label);
            }
            return nullptr;
        }
        layout()->addWidget(m_view);
        // Only loadFinished is forwarded from the view.
        connect(m_view, &platform::WebView::loadFinished, this, &BrowserTab::loadFinished);
    }
    return m_view;
}

void BrowserTab::navigate(const QUrl& url)
{
    platform::WebView* v = view();
    if (!v) {
        // Without a view a caller still hears that the load ended, with ok false.
        Q_EMIT loadFinished(false);
        return;
    }
    v->load(url);
    v->setFocus();
}

QUrl BrowserTab::url() const
{
    return m_view ? m_view->url() : QUrl();
}

void BrowserTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    view();
}
