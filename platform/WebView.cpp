#include "platform/WebView.h"

#include "platform/Paths.h"

#include <QLibrary>

namespace platform {

namespace {
using Factory = WebView* (*)(QWidget*);
}

QString webViewModulePath()
{
    const QString given = qEnvironmentVariable("TAVREL_WEBVIEW_MODULE");
    if (!given.isEmpty())
        return given;
    return paths::programFolder() + QStringLiteral("/../lib/tavrel/libtavrel_webview.so");
}

WebView* createWebView(QWidget* parent, QString* error)
{
    static Factory factory = nullptr;
    if (!factory) {
        // Never unloaded: views and the engine's threads live until exit.
        static QLibrary module;
        module.setFileName(webViewModulePath());
        factory = reinterpret_cast<Factory>(module.resolve("tavrel_createWebView"));
        if (!factory) {
            if (error)
                *error = module.errorString();
            return nullptr;
        }
    }
    return factory(parent);
}

} // namespace platform
