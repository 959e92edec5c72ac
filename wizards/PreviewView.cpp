/*
 * Adds a web view to a preview window's layout, or a label with the engine's error text when the
 * view cannot be created; callers must handle the null result.
 */
#include "wizards/PreviewView.h"

#include "platform/WebView.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>

platform::WebView* addPreviewView(QWidget* window, QBoxLayout* layout)
{
    QString error;
    platform::WebView* view = platform::createWebView(window, &error);
    if (view) {
        view->setObjectName(QStringLiteral("WebBrowser1"));
        view->setAccessibleName(QStringLiteral("Preview"));
        layout->addWidget(view, 1);
        return view;
    }
    // The label takes the view's place with the same stretch, so the window layout is unchanged.
    auto* label = new QLabel(
        QCoreApplication::translate("PreviewView", "The internal browser could not be started: %1").arg(error), window);
    label->setWordWrap(true);
    layout->addWidget(label, 1);
    return nullptr;
}
