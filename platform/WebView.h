#pragma once

#include <QUrl>
#include <QWidget>

namespace platform {

// The embedded web browser control. The web engine behind it lives in a module
// of its own (lib/tavrel/libtavrel_webview.so), loaded the first time a view is
// made, so a run that never shows a page never maps the engine's libraries.
class WebView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void load(const QUrl& url) = 0;
    // The page shown (or being loaded); empty before the first load.
    virtual QUrl url() const = 0;

Q_SIGNALS:
    void loadFinished(bool ok);
};

// Makes a view, loading the engine's module on first use. Null (and the reason
// in `error`) when the module cannot be loaded.
WebView* createWebView(QWidget* parent, QString* error = nullptr);

} // namespace platform
