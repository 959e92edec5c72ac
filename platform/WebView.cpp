#include "platform/WebView.h"

#include "platform/Paths.h"

#include <QCoreApplication>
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
        // The engine shares its OpenGL contexts with the widgets'. The program
        // does not make the share context at start (it maps the whole OpenGL
        // stack); the engine makes it when its library loads, before any view.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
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
