/*
 * Serves canned HTTP responses on a free loopback port, chosen by request path, with a 404 page
 * for unknown paths. Each accepted socket keeps its own buffer. Once a full header block arrives,
 * the path is appended to requested and the stored answer is written, and the socket stays open
 * for the next request. Answers are looked up per request, so set, page and redirect affect every
 * later request.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A small HTTP/1.1 server on 127.0.0.1 for the tests: fixed answers by path,
// served by the same event loop the client waits in. Connections are kept
// open for further requests, as servers do.
class LocalHttpServer {
public:
    struct Answer {
        int status = 200;
        QByteArray headers; // extra header lines, each ending in \r\n
        QByteArray body;
        bool silent = false;  // accepts the connection and never answers
        bool chunked = false; // no length: the body is sent in chunks
    };

    LocalHttpServer()
    {
        // Loops because one signal may stand for several pending connections.
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
        // Port 0 lets the system pick a free port, which port() then reports.
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    quint16 port() const { return m_server.serverPort(); }
    // "127.0.0.1:port" + path
    QString address(const QString& path) const { return QStringLiteral("127.0.0.1:%1%2").arg(port()).arg(path); }
    QString url(const QString& path) const { return QStringLiteral("http://") + address(path); }

    // Setting a path again replaces its earlier answer.
    void set(const QByteArray& path, const Answer& answer) { m_answers.insert(path, answer); }
    void page(const QByteArray& path, const QByteArray& body, const QByteArray& contentType = "text/html")
    {
        set(path, {200, "Content-Type: " + contentType + "\r\n", body});
    }
    void redirect(const QByteArray& path, const QByteArray& to)
    {
        set(path, {302, "Location: " + to + "\r\n", {}});
    }

    QList<QByteArray> requested;

private:
    void serve(QTcpSocket* socket)
    {
        // Held by a shared pointer so the buffer lives as long as the read handler that captures
        // it, one per connection.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
            const QByteArray path = requestLine.value(1);
            // Anything after the header block in the buffer, such as a request body, is dropped
            // with it.
            buffer->clear();
            requested << path;
            const auto it = m_answers.constFind(path);
            const Answer answer = it != m_answers.constEnd()
                                      ? *it
                                      : Answer{404, "Content-Type: text/html\r\n", "<html>Not Found</html>"};
            // A silent answer leaves the socket open and unanswered, so only the client can end
            // the exchange.
            if (answer.silent)
                return;
            QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\n" + answer.headers;
            if (answer.chunked) {
                socket->write(head + "Transfer-Encoding: chunked\r\n\r\n");
                // The chunks carry 'x' filler, not the body bytes: one 65536-byte chunk per
                // started 64 KiB of body length. A 100000-byte body therefore gives two chunks
                // (sent 0, then 65536, stopping at 131072), followed by the zero chunk.
                const QByteArray piece(64 * 1024, 'x');
                for (qsizetype sent = 0; sent < answer.body.size(); sent += piece.size())
                    socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
                socket->write("0\r\n\r\n");
            } else {
                socket->write(head + "Content-Length: " + QByteArray::number(answer.body.size())
                              + "\r\n\r\n" + answer.body);
            }
        });
    }

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_answers;
};
