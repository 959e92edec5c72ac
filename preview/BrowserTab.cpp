#include "preview/BrowserTab.h"

#include <QVBoxLayout>
#include <QWebEngineView>

BrowserTab::BrowserTab(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QWebEngineView* BrowserTab::view()
{
    if (!m_view) {
        m_view = new QWebEngineView(this);
        layout()->addWidget(m_view);
        connect(m_view, &QWebEngineView::loadFinished, this, &BrowserTab::loadFinished);
    }
    return m_view;
}

void BrowserTab::navigate(const QUrl& url)
{
    QWebEngineView* v = view();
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
