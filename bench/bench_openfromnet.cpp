// Times opening a 10 MB page from a server on this machine: the transfer,
// and the part that counts against the budget, from the end of the response
// to the page standing in its document (decoding, loading, caption).
#include "Median.h"

#include "app/DocumentTab.h"
#include "app/ProgramEntry.h"
#include "app/TApplication.h"
#include "app/TMainForm.h"
#include "net/HttpClient.h"
#include "net/OpenFromNet.h"
#include "platform/Registry.h"
#include "platform/TSyntaxMemo.h"
#include "program/Subsystems.h"
#include "settings/SettingsStore.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

// A blocking server on 127.0.0.1 on a thread of its own, answering every
// request with the same response until stopped.
class PageServer {
public:
    // sin_port stays 0 from the value-initialisation, so the kernel picks a free port, which
    // getsockname then reports. The thread starts last because serve() reads m_socket and
    // m_response.
    explicit PageServer(QByteArray response) : m_response(std::move(response))
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_socket, 4);
        socklen_t length = sizeof address;
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    // Shutting the listening socket down wakes the blocked accept() with a negative result, so
    // serve() returns and the join does not wait forever.
    ~PageServer()
    {
        m_stop = true;
        ::shutdown(m_socket, SHUT_RDWR);
        ::close(m_socket);
        m_thread.join();
    }
    int port() const { return m_port; }

private:
    void serve()
    {
        while (!m_stop) {
            const int client = ::accept(m_socket, nullptr, nullptr);
            if (client < 0)
                return;
            QByteArray request;
            char buffer[4096];
            // The request is never parsed. The loop only reads until the blank line that ends the
            // headers, or until the client stops sending.
            while (!request.contains("\r\n\r\n")) {
                const ssize_t got = ::read(client, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                request.append(buffer, got);
            }
            // write() may take fewer bytes than offered, so the rest is sent from offset `sent`
            // on. A failed write drops the connection, and the client then sees a short body.
            for (qsizetype sent = 0; sent < m_response.size();) {
                const ssize_t put = ::write(client, m_response.constData() + sent, size_t(m_response.size() - sent));
                if (put <= 0)
                    break;
                sent += put;
            }
            ::close(client);
        }
    }

    QByteArray m_response;
    int m_socket = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The body grows whole lines at a time until it reaches `bytes`, so it ends slightly over that
// size. The Latin page writes é as the single byte E9 under an iso-8859-1 meta tag, and the UTF-8
// page as C3 A9, so the two runs take different decoding paths.
QByteArray page(qsizetype bytes, bool latin)
{
    QByteArray body = latin ? "<html><head><meta charset=\"iso-8859-1\"></head><body>\n"
                            : "<html><head><meta charset=\"utf-8\"></head><body>\n";
    const QByteArray line = latin ? "<p>Caf\xE9 line with <b>some</b> markup and text to fill the page out.</p>\n"
                                  : "<p>Caf\xC3\xA9 line with <b>some</b> markup and text to fill the page out.</p>\n";
    while (body.size() < bytes)
        body += line;
    return body + "</body></html>\n";
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    registerSubsystems();
    QTemporaryDir dir;
    // Settings and data for this run go into the temporary folder, so the user's own configuration
    // is neither read nor changed.
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    platform::Registry::instance().setDirectory(dir.filePath("config/tavrel"));
    // No first-run or recent-files dialog waiting for an answer.
    WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String, QStringLiteral("NO"), QStringLiteral("FirstRun"));
    WriteSetting(ConfigurationKey, QStringLiteral("Startup"), SettingKind::String, QStringLiteral("False"),
                 QStringLiteral("RecentlyUsed"));
    // Events are pumped until first activation is over, so its work is not counted in any timing.
    auto form = startEditor({});
    while (form->FirstActivation)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);

    for (const bool latin : {false, true}) {
        const QByteArray body = page(10 * 1024 * 1024, latin);
        // Content-Length tells the client where the body ends. "Connection: close" matches serve()
        // closing every connection after one response.
        PageServer server("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        const QString address = QStringLiteral("http://127.0.0.1:%1/page.html").arg(server.port());
        std::vector<double> transfer, open;
        for (int run = 0; run < 5; ++run) {
            HttpClient client;
            QElapsedTimer timer;
            timer.start();
            const std::optional<HttpResponse> response = client.get(address);
            // nsecsElapsed()/1e6 turns nanoseconds into milliseconds.
            transfer.push_back(timer.nsecsElapsed() / 1e6);
            // A missing response or a short body stops the whole benchmark rather than timing the
            // opening of a partial page.
            if (!response || response->body.size() != body.size()) {
                std::printf("transfer failed\n");
                return 1;
            }
            // Each run loads into a fresh tab, which is closed again afterwards so tabs do not
            // pile up over the ten runs.
            form->CreateNewTab(true);
            timer.restart();
            loadWebPage(*form, form->activeDocument(), *response, address);
            // Work that loading leaves queued, such as the caption, runs here, so it counts
            // towards the open time.
            QCoreApplication::processEvents();
            open.push_back(timer.nsecsElapsed() / 1e6);
            form->CloseTab(form->PageControl1->currentIndex());
        }
        const char* kind = latin ? "ISO-8859-1" : "UTF-8";
        std::printf("10 MB %s page, transfer from 127.0.0.1: %.1f ms (median of 5)\n", kind, median(transfer));
        std::printf("10 MB %s page, response end to open document: %.1f ms (budget 500 ms)\n", kind, median(open));
    }
    form->close();
    return 0;
}
