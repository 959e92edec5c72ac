#include "platform/Shell.h"

#include <QDesktopServices>

namespace platform {

static std::function<bool(const QUrl&)>& handler()
{
    static std::function<bool(const QUrl&)> h;
    return h;
}

bool openUrl(const QUrl& url)
{
    if (handler())
        return handler()(url);
    return QDesktopServices::openUrl(url);
}

bool openFile(const QString& path)
{
    return openUrl(QUrl::fromLocalFile(path));
}

void setOpenUrlHandler(std::function<bool(const QUrl&)> h)
{
    handler() = std::move(h);
}

} // namespace platform
