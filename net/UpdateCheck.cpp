/*
 * Works out the update server's address from the "Internet" settings, falling back to a built-in
 * default, and derives the version file, description and download page addresses from it.
 * checkForUpdate() drives the whole check: it shows the checking window, lets it follow the
 * client, fetches the version file, judges it with updateVerdict(), and then reports an error,
 * reports no update, or runs the Update Information window. The checking window is deleted
 * whichever way the function leaves.
 */
#include "net/UpdateCheck.h"

#include "app/TMainForm.h"
#include "net/HttpClient.h"
#include "net/TUpdateCheck.h"
#include "net/TUpdateInfo.h"
#include "platform/Error.h"
#include "platform/Prompts.h"
#include "settings/SettingsStore.h"

#include <QScopeGuard>

using platform::Prompts;

namespace {

// Used whenever the stored server is missing, empty or only blanks.
const QString DefaultServer = QStringLiteral("http://www.halvorin.example");

QString below(const QString& path)
{
    QString base = updateServer();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + path;
}

} // namespace

bool isHostingErrorPage(QByteArrayView body)
{
    // The marker may appear anywhere in the body.
    return body.indexOf(QByteArrayView("UUNET CONSULTING")) >= 0;
}

UpdateVerdict updateVerdict(const QString& text, int version)
{
    if (isHostingErrorPage(text.toUtf8()))
        return UpdateVerdict::ErrorPage;
    // A version file saved by an editor ends in a line break; it is still the number.
    const int latest = platform::toInteger(text.trimmed());
    // Example: "131\r\n" trims to "131"; 131 > 130 gives Update, while 130 or less gives NoUpdate.
    return latest > version ? UpdateVerdict::Update : UpdateVerdict::NoUpdate;
}

QString updateServer()
{
    const QString server = readConfig(QStringLiteral("Internet"), QStringLiteral("UpdateServer"), DefaultServer);
    return server.trimmed().isEmpty() ? DefaultServer : server.trimmed();
}

void setUpdateServer(const QString& address)
{
    // A blank address is stored as empty text, which updateServer() turns back into the default.
    WriteSetting(ConfigurationKey, QStringLiteral("Internet"), SettingKind::String, address.trimmed(),
                 QStringLiteral("UpdateServer"));
}

QString versionFileAddress()
{
    return below(QStringLiteral("/files/updates/tavrel.txt"));
}

QString descriptionFileAddress()
{
    return below(QStringLiteral("/files/updates/tfingertavrel.rtf"));
}

QString downloadPageAddress()
{
    return below(QStringLiteral("/download.html"));
}

void checkForUpdate(TMainForm& form)
{
    auto* window = new TUpdateCheck(&form);
    // The window goes whatever way the check ends.
    const auto destroy = qScopeGuard([window] { delete window; });
    window->show();
    // Declared after the guard, so the client is destroyed before the window is deleted.
    HttpClient client;
    window->follow(client);
    const std::optional<HttpResponse> response = client.get(versionFileAddress());
    // With no response nothing more is shown; the guard still removes the window.
    if (!response)
        return;
    const QString text = QString::fromUtf8(response->body);
    // A text that is not a number raises out of this call, and the guard still deletes the window.
    switch (updateVerdict(text)) {
    case UpdateVerdict::ErrorPage:
        Prompts::instance().error(QStringLiteral("There was an error locating the update file. Aborting update process."));
        return;
    case UpdateVerdict::NoUpdate:
        Prompts::instance().information(QStringLiteral("There is no update available at the moment."));
        return;
    case UpdateVerdict::Update: {
        TUpdateInfo info(&form);
        // Shown before the fetch, so the window is already visible while the description
        // downloads; exec() then waits until Exit.
        info.show();
        info.loadDescription();
        info.exec();
        return;
    }
    }
}
