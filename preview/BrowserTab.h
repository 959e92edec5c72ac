#pragma once

#include <QUrl>
#include <QWidget>

namespace platform {
class WebView;
}

// The internal browser's tab page. Its web view is made only when the page is
// first shown or asked to load something, so a run that never previews never
// starts the web engine.
class BrowserTab : public QWidget {
    Q_OBJECT
public:
    explicit BrowserTab(QWidget* parent = nullptr);

    // Shows the page at `url` and gives the view the focus.
    void navigate(const QUrl& url);
    bool hasView() const { return m_view != nullptr; }
    // The page shown (or being loaded); empty before the first navigation.
    QUrl url() const;

Q_SIGNALS:
    void loadFinished(bool ok);

protected:
    void showEvent(QShowEvent* event) override;

private:
    platform::WebView* view();

    platform::WebView* m_view = nullptr;
};
