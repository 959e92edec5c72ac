/*
 * String rules for the URL builder: each function takes the current field texts, returns the new
 * URL text and keeps no state.
 */
#include "dialogs/UrlBuilding.h"

namespace UrlBuilding {

namespace {
// An empty text does not end with "/".
bool endsWithSlash(const QString& text)
{
    return text.endsWith(QLatin1Char('/'));
}
} // namespace

QStringList hyperlinkTypes()
{
    return {QStringLiteral("afs://"),  QStringLiteral("file://"),  QStringLiteral("file://localhost/"),
            QStringLiteral("ftp://"),  QStringLiteral("gopher://"), QStringLiteral("http://"),
            QStringLiteral("mailto:"), QStringLiteral("news:"),    QStringLiteral("newsrc:"),
            QStringLiteral("nntp:"),   QStringLiteral("telnet:"),  QStringLiteral("wais:")};
}

QString defaultHyperlinkType()
{
    return QStringLiteral("http://");
}

QString typeChosen(const QString& url, const QString& type)
{
    if (url.isEmpty())
        return type;
    QString rest = url;
    // This localhost file form drops its first 17 characters, and the leading slashes are then
    // stripped below.
    if (rest.contains(QLatin1String("file:///localhost/"))) {
        rest.remove(0, 17);
    } else {
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        qsizetype cut = -1;
        if (colon >= 0 && slash >= 0)
            cut = std::min(colon, slash);
        else
            cut = std::max(colon, slash);
        if (cut >= 0)
            rest.remove(0, cut + 1);
    }
    qsizetype lead = 0;
    while (lead < rest.size() && rest.at(lead) == QLatin1Char('/'))
        ++lead;
    rest.remove(0, lead);
    return type + rest;
}

QString serverLeft(const QString& type, const QString& server)
{
    return type + server;
}

QString portLeft(const QString& url, const QString& port)
{
    return url + QLatin1Char(':') + port;
}

QString pathLeft(const QString& url, const QString& type, const QString& server, const QString& path)
{
    if (!server.isEmpty())
        return type + server + (endsWithSlash(server) ? QString() : QStringLiteral("/")) + path;
    return type + (endsWithSlash(url) ? QString() : QStringLiteral("/")) + path;
}

QString fileLeft(const QString& url, const QString& file)
{
    return url + (endsWithSlash(url) ? QString() : QStringLiteral("/")) + file;
}

QString anchorLeft(const QString& url, const QString& anchor)
{
    // E.g. "page.html" with "top" or with "#top" gives "page.html#top".
    return url + (anchor.startsWith(QLatin1Char('#')) ? QString() : QStringLiteral("#")) + anchor;
}

} // namespace UrlBuilding
