#pragma once

#include "platform/WebView.h"

#include <QDeadlineTimer>
#include <QString>
#include <QTest>
#include <QVariant>

#include <memory>
#include <optional>

// Runs `script` in the page `view` shows and waits for its value; invalid
// when none came within 20 seconds. An answer that comes later finds its
// slot still there.
inline QVariant evaluateInPage(platform::WebView* view, const QString& script)
{
    auto result = std::make_shared<std::optional<QVariant>>();
    view->runJavaScript(script, [result](const QVariant& v) { *result = v; });
    QDeadlineTimer deadline(20000);
    while (!*result && !deadline.hasExpired())
        QTest::qWait(10);
    return result->value_or(QVariant());
}
