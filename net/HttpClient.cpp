/*
 * Fetches web pages over http and https while the application's events keep running, enforcing
 * limits on time, body size and redirects. get() checks the address, then makes one request per
 * hop: each pass hooks the reply's signals to its own local event loop, runs that loop until the
 * reply finishes, and then checks, in order, for cancellation, a recorded failure, an oversized
 * body, a redirect, and finally builds the result. m_reply holds the reply in flight so cancel(),
 * called from the progress callback or the destructor, can abort it. m_cancelled makes get()
 * return nothing rather than throw.
 */
#include "net/HttpClient.h"

#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslError>
#include <QTimer>

#include <memory>

namespace {

// Made at the first transfer, never at start-up.
QNetworkAccessManager& manager()
{
    // QPointer clears itself when the manager is destroyed, so the next call makes a fresh one
    // instead of using a dangling pointer.
    static QPointer<QNetworkAccessManager> instance;
    if (!instance) {
        instance = new QNetworkAccessManager(QCoreApplication::instance());
    }
    return *instance;
}

bool isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString megabytes(qint64 bytes)
{
    // Integer division truncates, e.g. 10485760 bytes gives "10".
    return QString::number(bytes / (1024 * 1024));
}

} // namespace

HttpLimits readHttpLimits()
{
    HttpLimits limits;
    limits.seconds = readNumberSetting(NumberSettings::HttpTimeLimit);
    // The cast comes before the multiplication so large settings do not overflow int, e.g. 4096 MB
    // gives 4294967296 bytes.
    limits.bytes = qint64(readNumberSetting(NumberSettings::HttpSizeLimit)) * 1024 * 1024;
    return limits;
}

QString webAddress(const QString& text)
{
    if (text.contains(QLatin1String("http://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return text;
    return QStringLiteral("http://") + text;
}

HttpClient::HttpClient(HttpLimits limits, QObject* parent) : QObject(parent), m_limits(limits) {}

HttpClient::~HttpClient()
{
    cancel();
}

void HttpClient::cancel()
{
    // The flag is set before the abort, so when the loop ends get() sees it and returns nothing
    // instead of reporting the abort as an error.
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

std::optional<HttpResponse> HttpClient::get(const QString& address)
{
    // This keeps the address as given, not the one reached after redirects.
    m_currentUrl = address;
    m_cancelled = false;
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || !isWebScheme(url) || url.host().isEmpty())
        throw HttpError(QStringLiteral("'%1' is not a valid web address.").arg(address));

    Q_EMIT connecting();
    const auto tooLarge = [&] {
        return QStringLiteral("The page at %1 is larger than %2 MB, the most this editor fetches.")
            .arg(address, megabytes(m_limits.bytes));
    };
    // The time limit covers the whole transfer, redirects included.
    QElapsedTimer clock;
    clock.start();
    // Shared across hops, so connected() is emitted only once per get(), however many redirects
    // there are.
    bool sawAnswer = false;
    QUrl current = url;
    for (int hop = 0;; ++hop) {
        QNetworkRequest request(current);
        // Redirects are followed here, where their address and number are checked.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tavrel Edit"));
        QNetworkReply* reply = manager().get(request);
        m_reply = reply;
        HttpResponse response;
        QString failure;
        QStringList certificateErrors;
        QEventLoop loop;

        // Only the first reason is kept: aborting can set off further callbacks, and a later
        // timeout must not replace an earlier size failure.
        const auto fail = [&](const QString& message) {
            if (failure.isEmpty())
                failure = message;
            reply->abort();
        };
        connect(reply, &QNetworkReply::sslErrors, &loop, [&](const QList<QSslError>& errors) {
            for (const QSslError& e : errors)
                certificateErrors << e.errorString();
        });
        connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
            if (!sawAnswer) {
                sawAnswer = true;
                Q_EMIT connected();
            }
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            // An announced length over the limit fails the transfer before any body arrives.
            if (length.isValid() && length.toLongLong() > m_limits.bytes)
                fail(tooLarge());
        });
        const auto report = [&] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            // The total is -1 without Content-Length; a callback returning false cancels the whole
            // get().
            if (m_progress && !m_progress(response.body.size(), length.isValid() ? length.toLongLong() : -1))
                cancel();
        };
        connect(reply, &QNetworkReply::readyRead, &loop, [&] {
            const QByteArray piece = reply->readAll();
            // The check comes before the append, so the body kept never passes the limit.
            if (response.body.size() + piece.size() > m_limits.bytes) {
                fail(tooLarge());
                return;
            }
            response.body += piece;
            Q_EMIT received(response.body.size());
            report();
        });
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, &loop, [&] {
            fail(QStringLiteral("The server at %1 did not send the page within %2 seconds.")
                     .arg(url.host())
                     .arg(m_limits.seconds));
        });
        // Each hop gets what remains of the shared budget, e.g. a 30 s limit with 12.4 s already
        // spent gives 17600 ms; clamping at 0 makes the timer fire at once.
        deadline.start(qMax<qint64>(0, m_limits.seconds * 1000ll - clock.elapsed()));
        QTimer tick;
        connect(&tick, &QTimer::timeout, &loop, report);
        // The periodic report lets the callback cancel even while no data arrives.
        tick.start(100);

        if (!reply->isFinished())
            loop.exec(QEventLoop::AllEvents);
        tick.stop();
        deadline.stop();
        // This picks up data the reply still holds that no readyRead handled; the size check below
        // covers it.
        if (reply->bytesAvailable() > 0 && failure.isEmpty() && !m_cancelled)
            response.body += reply->readAll();
        // Cleared before the reply is handed for deletion, so cancel() cannot reach it afterwards.
        m_reply = nullptr;
        // Deleted when this pass ends, whatever way it ends.
        const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owner(reply, [](QNetworkReply* r) { r->deleteLater(); });
        const auto done = [&] { Q_EMIT disconnected(); };

        if (m_cancelled) {
            done();
            return std::nullopt;
        }
        if (!failure.isEmpty()) {
            done();
            throw HttpError(failure);
        }
        if (response.body.size() > m_limits.bytes) {
            done();
            throw HttpError(tooLarge());
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = reply->error();
        const int code = status.toInt();
        const QByteArray location = reply->rawHeader("Location");
        if ((code == 301 || code == 302 || code == 303 || code == 307 || code == 308) && !location.isEmpty()) {
            const QUrl to = current.resolved(QUrl(QString::fromUtf8(location)));
            if (!isWebScheme(to) || to.host().isEmpty()) {
                done();
                throw HttpError(QStringLiteral("The server at %1 sent the request on to '%2', which is not a web address.")
                                    .arg(current.host(), to.toString()));
            }
            // hop starts at 0, so with the default of 5, five redirects are followed and a sixth
            // fails.
            if (hop >= m_limits.redirects) {
                done();
                throw HttpError(QStringLiteral("The server at %1 sent the request on more than %2 times.")
                                    .arg(url.host())
                                    .arg(m_limits.redirects));
            }
            current = to;
            // The reply, the loop and the timers of this pass are destroyed at the end of its
            // scope before the next request starts.
            continue;
        }
        done();
        // A connection that broke off leaves no whole page even when a status line came.
        const bool brokenOff = error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
        // Content errors that came with a status, such as a 404, are not failures here: their page
        // is returned.
        if (error != QNetworkReply::NoError && (brokenOff || !status.isValid())) {
            if (!certificateErrors.isEmpty())
                throw HttpError(QStringLiteral("The secure connection to %1 was refused: %2")
                                    .arg(current.host(), certificateErrors.join(QStringLiteral("; "))));
            throw HttpError(QStringLiteral("Could not fetch %1: %2").arg(address, reply->errorString()));
        }
        // Code 0 (no status) and 1xx answers end here.
        if (code < 200)
            throw HttpError(QStringLiteral("Could not fetch %1: the server sent no page.").arg(address));
        // A server answering with an error status still sends a page: it is kept.
        response.status = code;
        response.contentType = reply->rawHeader("Content-Type");
        response.url = current;
        return response;
    }
}
