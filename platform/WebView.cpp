#include "platform/WebView.h"

#include "platform/Paths.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>

// QtGui's own setter of the context every OpenGL context shares with (the web
// engine calls it too); Qt makes one at start only when asked before the
// application object exists.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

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
        // The engine shares its OpenGL contexts with the widgets' through the
        // global share context. The program does not have Qt make it at start
        // (that maps the whole OpenGL stack for every run); it is made here,
        // before the engine's library loads and before any view exists.
        if (!QOpenGLContext::globalShareContext()) {
            auto* context = new QOpenGLContext(qApp);
            context->create();
            qt_gl_set_global_share_context(context);
        }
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
