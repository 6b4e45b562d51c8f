// Sending the reader's rating: the click on the reader's stars, the consent question and the
// request to the rating server, whose answer is told to the reader in a message.
#include "submission.h"

#include "build_settings.h"
#include "rating.h"
#include "shell/Unit1.h"
#include "shell/controls.h"
#include "shell/dialogs.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace {

// As many redirects as a browser follows before it gives up.
constexpr int redirectLimit = 20;

} // namespace

RatingSender::RatingSender(QObject *parent) : QObject(parent), base(buildSettings::ratingServer) {}

RatingSender::~RatingSender()
{
    // Requests still running end here without a report: there is no one left to tell.
    if (network) {
        const auto replies = network->findChildren<QNetworkReply *>();
        for (QNetworkReply *reply : replies) {
            reply->disconnect(this);
            reply->abort();
        }
    }
}

void RatingSender::send(const QByteArray &address)
{
    if (!network)
        network = new QNetworkAccessManager(this);

    QNetworkRequest request(QUrl::fromEncoded(address));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(redirectLimit);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    struct Answer {
        QByteArray body;
        bool cutOff = false;
    };
    auto answer = std::make_shared<Answer>();
    QNetworkReply *reply = network->get(request);
    reply->setReadBufferSize(answerLimit + 1);
    ++running;

    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(timeoutMs);

    connect(reply, &QNetworkReply::readyRead, reply, [reply, answer] {
        answer->body += reply->read(answerLimit + 1 - answer->body.size());
        if (answer->body.size() > answerLimit) {
            answer->cutOff = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, answer] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!answer->cutOff && reply->isOpen())
            answer->body += reply->read(answerLimit + 1 - answer->body.size());
        const bool sent = reply->error() == QNetworkReply::NoError && !answer->cutOff &&
                          answer->body.size() <= answerLimit && ratings::answerSaysSent(status, answer->body);
        reply->deleteLater();
        --running;
        // Reported from the event loop, so that the message box the window shows never runs
        // inside the network code's own signal.
        QMetaObject::invokeMethod(this, [this, sent] { emit finished(sent); }, Qt::QueuedConnection);
    });
}

RatingSender &TForm1::ratingSender()
{
    if (!sending) {
        sending = new RatingSender(this);
        connect(sending, &RatingSender::finished, this, [this](bool sent) {
            guard([&] { dialogs.message(sent ? ratings::sentMessage : ratings::notSentMessage); });
        });
    }
    return *sending;
}

void TForm1::gwTwojaClick()
{
    const int stars = gwTwoja->tag;
    if (stars <= 0)
        return;
    const QString title = tytul->caption();
    if (!consentGiven && dialogs.askYesNo(ratings::consentCaption, ratings::consentText(stars, title)))
        consentGiven = true;
    if (!consentGiven)
        return;
    RatingSender &sender = ratingSender();
    sender.send(ratings::requestAddress(sender.server(), stars, title, QDateTime::currentDateTime(),
                                        buildSettings::ratingEncoding));
}
