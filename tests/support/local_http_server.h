// A small HTTP server on 127.0.0.1 inside the test process: it records the request lines it
// receives and answers every request in the way a test sets up, including the bad ways a
// server on the internet may answer.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        Answer,       // status and body, after `delayMs`
        Silent,       // reads the request and never answers
        SlowHugeBody, // a 2xx answer announcing a huge body and trickling it out without end
        RedirectLoop, // every request is sent back to itself with a 302
        Refuse,       // stops listening: connections to the port are refused
    };
    struct Reply {
        Mode mode = Mode::Answer;
        int status = 200;
        QByteArray body = "OK";
        QByteArray contentType = "text/html; charset=windows-1250";
        int delayMs = 0;
    };

    explicit LocalHttpServer(QObject *parent = nullptr);

    // Starts listening on a free port of 127.0.0.1; false when that fails.
    bool start();
    // "http://127.0.0.1:PORT/".
    QByteArray baseAddress() const;
    void setReply(const Reply &reply);

    // The request lines received, such as "GET /log.php?ocena=3&... HTTP/1.1", oldest first.
    QList<QByteArray> requestLines;
    // Connections that have ended, closed by either side.
    int connectionsClosed = 0;
    // Bytes of body written by SlowHugeBody answers.
    qint64 trickled = 0;

private:
    void accept();
    void readFrom(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const QByteArray &target);
    void trickle(QTcpSocket *socket);

    QTcpServer server;
    quint16 port = 0;
    Reply answer;
};
