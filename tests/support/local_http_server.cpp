/*
 * A loopback HTTP server for tests. accept wires up each new socket, readFrom gathers bytes in a
 * socket property until the request head is complete, and respond answers from the Reply last
 * given to setReply. Every answer it writes ends by disconnecting, so there is one request per
 * connection. requestLines records request lines oldest first, and connectionsClosed counts
 * disconnects from either side. start must succeed before baseAddress has a real port. A
 * SlowHugeBody answer hands its socket to trickle, which writes 4096-byte pieces every 5 ms while
 * the socket stays connected.
 */
#include "local_http_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Codes not listed get the neutral phrase "Status", so any status a test sets still yields a
// well-formed status line.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// `fields` must end each header with CRLF. For example, head(204, "") gives "HTTP/1.1 204 No
// Content\r\nConnection: close\r\n\r\n".
QByteArray head(int status, const QByteArray &fields)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n" + fields +
           "Connection: close\r\n\r\n";
}

} // namespace

LocalHttpServer::LocalHttpServer(QObject *parent) : QObject(parent)
{
    connect(&server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
}

bool LocalHttpServer::start()
{
    // Port 0 lets the system pick a free port, and serverPort reads back the one it chose.
    if (!server.listen(QHostAddress::LocalHost, 0))
        return false;
    port = server.serverPort();
    return true;
}

void LocalHttpServer::setReply(const Reply &reply)
{
    answer = reply;
    // Closing the listener makes later connection attempts fail. Sockets already accepted stay
    // open, and respond simply leaves them unanswered.
    if (reply.mode == Mode::Refuse)
        server.close();
}

QByteArray LocalHttpServer::baseAddress() const
{
    return "http://127.0.0.1:" + QByteArray::number(port) + '/';
}

void LocalHttpServer::accept()
{
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        // The socket is destroyed with deleteLater because it is still inside its own disconnected
        // signal.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            ++connectionsClosed;
            socket->deleteLater();
        });
    }
}

void LocalHttpServer::readFrom(QTcpSocket *socket)
{
    // One request per connection (every answer closes it); the request is complete at the
    // blank line that ends its head.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    // Bytes from every readyRead pile up in the "request" property. The "answered" flag keeps
    // later bytes on the same socket from causing a second answer.
    socket->setProperty("request", request);
    if (socket->property("answered").toBool() || !request.contains("\r\n\r\n"))
        return;
    socket->setProperty("answered", true);
    const QByteArray line = request.left(request.indexOf("\r\n"));
    requestLines << line;
    const QList<QByteArray> parts = line.split(' ');
    // The target is the second space-separated word, so "GET /a?b=1 HTTP/1.1" gives "/a?b=1". A
    // line with no space falls back to "/".
    respond(socket, parts.size() > 1 ? parts.at(1) : QByteArray("/"));
}

void LocalHttpServer::respond(QTcpSocket *socket, const QByteArray &target)
{
    // The reply is copied here, so a setReply made while a delayed answer waits does not change
    // that answer.
    const Reply reply = answer;
    switch (reply.mode) {
    case Mode::Silent:
    case Mode::Refuse:
        return;
    case Mode::RedirectLoop:
        // The Location header repeats the request's own target, so a client that follows redirects
        // comes back to the same path each time.
        socket->write(head(302, "Location: " + target + "\r\nContent-Length: 0\r\n"));
        socket->disconnectFromHost();
        return;
    case Mode::SlowHugeBody:
        socket->write(head(reply.status, "Content-Type: " + reply.contentType +
                                             "\r\nContent-Length: 1000000000\r\n"));
        trickle(socket);
        return;
    case Mode::Answer:
        break;
    }
    // QPointer guards against the socket being deleted after a disconnect before the timer fires.
    // A delay of 0 still defers the write to the event loop.
    QPointer<QTcpSocket> alive(socket);
    QTimer::singleShot(reply.delayMs, this, [alive, reply] {
        if (!alive)
            return;
        alive->write(head(reply.status, "Content-Type: " + reply.contentType + "\r\nContent-Length: " +
                                            QByteArray::number(reply.body.size()) + "\r\n") +
                     reply.body);
        alive->disconnectFromHost();
    });
}

void LocalHttpServer::trickle(QTcpSocket *socket)
{
    // "OK" first, then blanks: every piece alone would still read as a success.
    QPointer<QTcpSocket> alive(socket);
    // The timer is a child of the socket, so it dies with the socket. `trickled` is shared by all
    // trickling sockets.
    auto *timer = new QTimer(socket);
    connect(timer, &QTimer::timeout, this, [this, alive] {
        if (!alive || alive->state() != QAbstractSocket::ConnectedState)
            return;
        // The first piece is "OK" plus 4094 blanks, 4096 bytes like every later piece.
        const QByteArray piece = trickled == 0 ? QByteArray("OK") + QByteArray(4094, ' ') : QByteArray(4096, ' ');
        alive->write(piece);
        trickled += piece.size();
    });
    timer->start(5);
}
