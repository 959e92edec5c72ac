/*
 * Keeps a fixed list of web links whose addresses can be overridden in the "Internet Links"
 * configuration section, keyed by caption, and fills a menu with them. Each item reads its address
 * when clicked and opens it with the platform only if it is an http or https address, showing an
 * error otherwise.
 */
#include "net/InternetLinks.h"

#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QMenu>
#include <QUrl>

const QList<InternetLink>& internetLinks()
{
    // Built once; the order here is the menu order. An empty hint means the item gets no status
    // tip, and the last field puts a separator after the item.
    static const QList<InternetLink> links = {
        {QStringLiteral("Quenthaven"), QStringLiteral("Go to Halvorin's Home Page"), QStringLiteral("http://www.halvorin.example/"), true},
        {QStringLiteral("ZDNet"), {}, QStringLiteral("https://www.zdnet.com/"), true},
        {QStringLiteral("File Dudes"), {}, QStringLiteral("http://www.filedudes.com/"), false},
        {QStringLiteral("Tucows"), {}, QStringLiteral("https://www.tucows.com/"), false},
        {QStringLiteral("Strouds"), {}, QStringLiteral("http://cws.internet.com/"), true},
        {QStringLiteral("Yahoo"), {}, QStringLiteral("https://www.yahoo.com/"), false},
        {QStringLiteral("Excite"), {}, QStringLiteral("https://www.excite.com/"), false},
        {QStringLiteral("Web Crawler"), {}, QStringLiteral("https://www.webcrawler.com/"), false},
    };
    return links;
}

QString linkAddress(const InternetLink& link)
{
    // A stored value that is blank or only spaces falls back to the default address.
    const QString stored = readConfig(QStringLiteral("Internet Links"), link.caption, link.defaultAddress).trimmed();
    return stored.isEmpty() ? link.defaultAddress : stored;
}

void setLinkAddress(const InternetLink& link, const QString& address)
{
    // The caption is the setting's key, so renaming a caption leaves an address stored under the
    // old one unused.
    WriteSetting(ConfigurationKey, QStringLiteral("Internet Links"), SettingKind::String, address.trimmed(),
                 link.caption);
}

void buildInternetLinksMenu(QMenu* menu)
{
    for (const InternetLink& link : internetLinks()) {
        QAction* item = menu->addAction(link.caption);
        // e.g. "Web Crawler" becomes "WebCrawlerLink".
        item->setObjectName(QString(link.caption).remove(QLatin1Char(' ')) + QStringLiteral("Link"));
        if (!link.hint.isEmpty())
            item->setStatusTip(link.hint);
        // The address is read at click time, so a changed setting takes effect without rebuilding
        // the menu.
        QObject::connect(item, &QAction::triggered, menu, [link] {
            const QString address = linkAddress(link);
            // Strict mode makes a malformed address invalid instead of repairing it.
            const QUrl url(address, QUrl::StrictMode);
            // Only web addresses: a setting must not make a menu item run a file.
            const QString scheme = url.scheme().toLower();
            if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
                || !platform::openUrl(url))
                platform::Prompts::instance().error(QStringLiteral("Could not open ") + address);
        });
        if (link.separatorAfter)
            menu->addSeparator();
    }
}
