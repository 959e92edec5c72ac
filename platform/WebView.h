#pragma once

#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>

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
    // Runs a script in the page shown; `result` gets its value once done.
    virtual void runJavaScript(const QString& script, const std::function<void(const QVariant&)>& result) = 0;

    enum class ConsoleLevel { Info, Warning, Error };
    Q_ENUM(ConsoleLevel)

Q_SIGNALS:
    void loadStarted();
    void loadProgress(int percent);
    // Each load started ends with one loadFinished, also when another load
    // took its place (ok false then).
    void loadFinished(bool ok);
    // The page of a loadFinished(true) has been drawn, or a second has gone
    // by without it. A view hidden draws nothing: a view that is to replace
    // another once drawn is kept visible beneath it.
    void pageDrawn();
    // A message the page's scripts wrote to the console, an uncaught script
    // error included (level Error).
    void consoleMessage(platform::WebView::ConsoleLevel level, const QString& message, int line, const QString& source);
};

// Makes a view, loading the engine's module on first use. Null (and the reason
// in `error`) when the module cannot be loaded.
WebView* createWebView(QWidget* parent, QString* error = nullptr);

} // namespace platform
