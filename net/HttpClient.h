#pragma once

#include "platform/Error.h"
#include "settings/NumberSettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkReply;

// A transfer that failed: the address, the connection, the server's
// certificate, a limit passed.
class HttpError : public platform::Error {
public:
    explicit HttpError(const QString& message) : platform::Error(QStringLiteral("EHttpError"), message) {}
};

struct HttpLimits {
    int seconds = NumberSettings::HttpTimeLimit.def;                           // the whole transfer
    qint64 bytes = qint64(NumberSettings::HttpSizeLimit.def) * 1024 * 1024;    // the body
    int redirects = 5;
};

// The limits from the settings (NumberSettings::HttpTimeLimit, HttpSizeLimit).
HttpLimits readHttpLimits();

struct HttpResponse {
    QByteArray body;
    int status = 0;
    QByteArray contentType;
    QUrl url; // after redirects
};

// The HTTP client: a GET of an address that waits for the answer while the
// application's events go on, so windows paint and Cancel can be pressed.
// Only http and https are spoken, redirects too; certificate errors fail the
// transfer and are named in its error.
class HttpClient : public QObject {
    Q_OBJECT
public:
    explicit HttpClient(HttpLimits limits = readHttpLimits(), QObject* parent = nullptr);
    ~HttpClient() override;

    // Called while the body arrives and a few times a second while waiting:
    // bytes so far, the size announced (-1 when unknown). False stops the transfer.
    void setProgress(std::function<bool(qint64 done, qint64 total)> progress) { m_progress = std::move(progress); }

    // Fetches the address. The status is not judged: an error page's body is
    // returned like any other. Nothing when cancelled; raises HttpError when
    // the transfer fails.
    std::optional<HttpResponse> get(const QString& address);
    // Stops the transfer under way; get() then returns nothing.
    void cancel();

    QString currentUrl() const { return m_currentUrl; }

Q_SIGNALS:
    void connecting();
    void connected();
    void received(qint64 bytes);
    void disconnected();

private:
    HttpLimits m_limits;
    std::function<bool(qint64, qint64)> m_progress;
    QString m_currentUrl;
    QNetworkReply* m_reply = nullptr;
    bool m_cancelled = false;
};

// The address a typed text stands for: "http://" is put in front unless the
// text already names http or https (in any case).
QString webAddress(const QString& text);
