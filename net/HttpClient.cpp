#include "net/HttpClient.h"

#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslError>
#include <QTimer>

namespace {

const QString InternetSection = QStringLiteral("Internet");

// Made at the first transfer, never at start-up.
QNetworkAccessManager& manager()
{
    static QPointer<QNetworkAccessManager> instance;
    if (!instance) {
        instance = new QNetworkAccessManager(QCoreApplication::instance());
        instance->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    }
    return *instance;
}

bool isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

int positiveSetting(const QString& name, int def)
{
    const QString text = readConfig(InternetSection, name, QString::number(def));
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value > 0 ? value : def;
}

QString megabytes(qint64 bytes)
{
    return QString::number(bytes / (1024 * 1024));
}

} // namespace

HttpLimits readHttpLimits()
{
    HttpLimits limits;
    limits.seconds = positiveSetting(QStringLiteral("TimeLimit"), limits.seconds);
    limits.bytes = qint64(positiveSetting(QStringLiteral("SizeLimit"), int(limits.bytes / (1024 * 1024)))) * 1024 * 1024;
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
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

std::optional<HttpResponse> HttpClient::get(const QString& address)
{
    m_currentUrl = address;
    m_cancelled = false;
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || !isWebScheme(url) || url.host().isEmpty())
        throw HttpError(QStringLiteral("'%1' is not a valid web address.").arg(address));

    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(m_limits.redirects);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tavrel Edit"));

    Q_EMIT connecting();
    QNetworkReply* reply = manager().get(request);
    m_reply = reply;
    HttpResponse response;
    QString failure;
    QStringList certificateErrors;
    bool sawAnswer = false;
    QEventLoop loop;

    const auto fail = [&](const QString& message) {
        if (failure.isEmpty())
            failure = message;
        reply->abort();
    };
    connect(reply, &QNetworkReply::redirected, &loop, [&](const QUrl& to) {
        if (isWebScheme(to))
            Q_EMIT reply->redirectAllowed();
        else
            fail(QStringLiteral("The server at %1 sent the request on to '%2', which is not a web address.")
                     .arg(url.host(), to.toString()));
    });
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
        if (length.isValid() && length.toLongLong() > m_limits.bytes)
            fail(QStringLiteral("The page at %1 is larger than %2 MB, the most this editor fetches.")
                     .arg(address, megabytes(m_limits.bytes)));
    });
    const auto report = [&] {
        if (m_progress && !m_progress(response.body.size(), reply->header(QNetworkRequest::ContentLengthHeader).isValid()
                                                                ? reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()
                                                                : -1))
            cancel();
    };
    connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        const QByteArray piece = reply->readAll();
        if (response.body.size() + piece.size() > m_limits.bytes) {
            fail(QStringLiteral("The page at %1 is larger than %2 MB, the most this editor fetches.")
                     .arg(address, megabytes(m_limits.bytes)));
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
    deadline.start(m_limits.seconds * 1000);
    QTimer tick;
    connect(&tick, &QTimer::timeout, &loop, report);
    tick.start(100);

    if (!reply->isFinished())
        loop.exec(QEventLoop::AllEvents);
    tick.stop();
    deadline.stop();
    if (reply->bytesAvailable() > 0 && failure.isEmpty() && !m_cancelled)
        response.body += reply->readAll();
    m_reply = nullptr;
    reply->deleteLater();
    Q_EMIT disconnected();

    if (m_cancelled)
        return std::nullopt;
    if (!failure.isEmpty())
        throw HttpError(failure);
    if (response.body.size() > m_limits.bytes)
        throw HttpError(QStringLiteral("The page at %1 is larger than %2 MB, the most this editor fetches.")
                            .arg(address, megabytes(m_limits.bytes)));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    // A connection that broke off, or a redirect that was refused, leaves no
    // whole page even when a status line came.
    const bool brokenOff = (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
                           || error == QNetworkReply::TooManyRedirectsError
                           || error == QNetworkReply::InsecureRedirectError;
    const int code = status.toInt();
    if (error != QNetworkReply::NoError && error != QNetworkReply::TooManyRedirectsError && code >= 300 && code < 400) {
        // A redirect the network layer would not follow: no page came.
        const QUrl to = url.resolved(QUrl(QString::fromUtf8(reply->rawHeader("Location"))));
        if (!isWebScheme(to))
            throw HttpError(QStringLiteral("The server at %1 sent the request on to '%2', which is not a web address.")
                                .arg(url.host(), to.toString()));
        throw HttpError(QStringLiteral("Could not fetch %1: %2").arg(address, reply->errorString()));
    }
    if (error != QNetworkReply::NoError && (brokenOff || !status.isValid())) {
        if (!certificateErrors.isEmpty())
            throw HttpError(QStringLiteral("The secure connection to %1 was refused: %2")
                                .arg(url.host(), certificateErrors.join(QStringLiteral("; "))));
        if (error == QNetworkReply::TooManyRedirectsError)
            throw HttpError(QStringLiteral("The server at %1 sent the request on more than %2 times.")
                                .arg(url.host())
                                .arg(m_limits.redirects));
        throw HttpError(QStringLiteral("Could not fetch %1: %2").arg(address, reply->errorString()));
    }
    // A server answering with an error status still sends a page: it is kept.
    response.status = status.toInt();
    response.contentType = reply->rawHeader("Content-Type");
    response.url = reply->url();
    return response;
}
