// The rating module: sends the rating request with Qt's network access and hands the answer
// back. Built as a module of its own (see rating_transport.h).
#include "rating_transport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace {

// As many redirects as a browser follows before it gives up.
constexpr int redirectLimit = 20;

class HttpTransport : public RatingTransport {
public:
    ~HttpTransport() override
    {
        // Requests still running end here without a report: there is no one left to tell.
        const auto replies = network.findChildren<QNetworkReply *>();
        for (QNetworkReply *reply : replies) {
            reply->disconnect(&context);
            reply->abort();
        }
    }

    void send(const QByteArray &address, int timeoutMs, int answerLimit,
              std::function<void(const Answer &)> done) override
    {
        QNetworkRequest request(QUrl::fromEncoded(address));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(redirectLimit);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

        struct Reading {
            QByteArray body;
            bool cutOff = false;
        };
        auto reading = std::make_shared<Reading>();
        QNetworkReply *reply = network.get(request);
        reply->setReadBufferSize(answerLimit + 1);
        ++running;

        auto *deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
        deadline->start(timeoutMs);

        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, reading, answerLimit] {
            reading->body += reply->read(answerLimit + 1 - reading->body.size());
            if (reading->body.size() > answerLimit) {
                reading->cutOff = true;
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::finished, &context,
                         [this, reply, reading, answerLimit, done = std::move(done)] {
            Answer answer;
            answer.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (!reading->cutOff && reply->isOpen())
                reading->body += reply->read(answerLimit + 1 - reading->body.size());
            answer.completed = reply->error() == QNetworkReply::NoError && !reading->cutOff &&
                               reading->body.size() <= answerLimit;
            answer.body = reading->body;
            reply->deleteLater();
            --running;
            // Reported from the event loop, so that what the caller does with the answer (a
            // message box) never runs inside the network code's own signal.
            QMetaObject::invokeMethod(&context, [done, answer] { done(answer); }, Qt::QueuedConnection);
        });
    }

    int requestsRunning() const override { return running; }

private:
    QObject context; // reports end with the transport
    QNetworkAccessManager network;
    int running = 0;
};

} // namespace

extern "C" Q_DECL_EXPORT RatingTransport *bitramaRatingTransport()
{
    return new HttpTransport;
}
