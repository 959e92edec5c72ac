#include "platform/Shell.h"

#include "platform/FileNames.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

static std::function<bool(const QUrl&)>& handler()
{
    static std::function<bool(const QUrl&)> h;
    return h;
}

namespace {

// xdg-open reports success once it has started, even when the desktop has no
// program for the scheme; ask the desktop's defaults first where that matters.
bool hasSchemeHandler(const QString& scheme)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return true; // cannot tell; let the desktop service try
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                          QString(QStringLiteral("x-scheme-handler/") + scheme)});
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished();
        return true;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool openUrl(const QUrl& url)
{
    if (handler())
        return handler()(url);
    if (url.scheme() == QLatin1String("mailto") && !hasSchemeHandler(url.scheme()))
        return false;
    return QDesktopServices::openUrl(url);
}

bool openFile(const QString& path)
{
    return openUrl(fileUrl(path));
}

void setOpenUrlHandler(std::function<bool(const QUrl&)> h)
{
    handler() = std::move(h);
}

} // namespace platform
