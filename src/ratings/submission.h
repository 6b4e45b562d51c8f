// Sends the reader's ratings to the rating server over HTTP and reports each answer.
#pragma once

#include <QByteArray>
#include <QObject>
#include <memory>

class RatingTransport;

class RatingSender : public QObject {
    Q_OBJECT
public:
    // An answer that has not completed after this long counts as not sent.
    static constexpr int defaultTimeoutMs = 20000;
    // Only this much of an answer is read; a longer one is cut off and counts as not sent.
    static constexpr int answerLimit = 64 * 1024;

    // Starts with the rating server fixed at build time.
    explicit RatingSender(QObject *parent = nullptr);
    ~RatingSender() override;

    // The base address that requests go to (ends in "/"); tests point it at a local server.
    QByteArray server() const { return base; }
    void setServer(const QByteArray &address) { base = address; }
    void setTimeout(int milliseconds) { timeoutMs = milliseconds; }

    // Sends a GET request to the full address and returns at once. Every request reports
    // `finished` exactly once, from the event loop, never from inside send(); requests sent
    // while others run are independent of them. The network module is loaded on the first
    // request; without it every request reports that it was not sent.
    void send(const QByteArray &address);
    int requestsRunning() const;

signals:
    void finished(bool sent);

private:
    std::unique_ptr<RatingTransport> transport;
    QByteArray base;
    int timeoutMs = defaultTimeoutMs;
};
