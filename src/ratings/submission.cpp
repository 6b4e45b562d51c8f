// Sending the reader's rating: the click on the reader's stars, the consent question and the
// request to the rating server, whose answer is told to the reader in a message.
#include "submission.h"

#include "build_settings.h"
#include "rating.h"
#include "shell/Unit1.h"
#include "shell/controls.h"
#include "shell/dialogs.h"

#include "rating_transport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QTimer>

namespace {

// The network module: with the menu's own libraries on the disc, or beside the menu.
std::unique_ptr<RatingTransport> loadTransport()
{
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString &folder : {dir + QStringLiteral("/qt/lib"), dir}) {
        QLibrary module(QDir(folder).filePath(QStringLiteral("bitrama-rating-http")));
        if (!module.load())
            continue;
        if (const auto make = reinterpret_cast<RatingTransportFactory>(module.resolve(BITRAMA_RATING_TRANSPORT_ENTRY)))
            return std::unique_ptr<RatingTransport>(make()); // the module stays loaded
        module.unload();
    }
    return nullptr;
}

} // namespace

RatingSender::RatingSender(QObject *parent) : QObject(parent), base(buildSettings::ratingServer) {}

// Requests still running end with the transport, without a report: there is no one left to tell.
RatingSender::~RatingSender() = default;

int RatingSender::requestsRunning() const
{
    return transport ? transport->requestsRunning() : 0;
}

void RatingSender::send(const QByteArray &address)
{
    if (!transport)
        transport = loadTransport();
    if (!transport) {
        QTimer::singleShot(0, this, [this] { emit finished(false); });
        return;
    }
    transport->send(address, timeoutMs, answerLimit, [this](const RatingTransport::Answer &answer) {
        emit finished(answer.completed && ratings::answerSaysSent(answer.httpStatus, answer.body));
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
