#include "platform/WebView.h"

#include "platform/ProgramModule.h"

#include <QGuiApplication>
#include <QOpenGLContext>

// QtGui's own setter of the context every OpenGL context shares with (the web
// engine calls it too); Qt makes one at start only when asked before the
// application object exists.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace platform {

namespace {
using Factory = WebView* (*)(QWidget*);
}

WebView* createWebView(QWidget* parent, QString* error)
{
    static Factory factory = nullptr;
    if (!factory) {
        // The engine shares its OpenGL contexts with the widgets' through the
        // global share context. The program does not have Qt make it at start
        // (that maps the whole OpenGL stack for every run); it is made here,
        // before the engine's library loads and before any view exists.
        if (!QOpenGLContext::globalShareContext()) {
            auto* context = new QOpenGLContext(qApp);
            context->create();
            qt_gl_set_global_share_context(context);
        }
        factory = reinterpret_cast<Factory>(moduleFunction(QStringLiteral("tavrel_webview"), "tavrel_createWebView", error));
        if (!factory)
            return nullptr;
    }
    return factory(parent);
}

} // namespace platform
