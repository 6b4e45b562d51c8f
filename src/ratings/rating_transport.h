// The HTTP side of sending a rating. It lives in a module of its own, loaded when the first
// rating is sent: the network library and everything beneath it cost every start-up a few
// milliseconds, and most readers never send a rating.
#pragma once

#include <QByteArray>
#include <functional>

class RatingTransport {
public:
    // What came back: whether the request completed without a network error, within the
    // time and the answer limit; and the status and body of the answer.
    struct Answer {
        bool completed = false;
        int httpStatus = 0;
        QByteArray body;
    };

    virtual ~RatingTransport() = default;
    // Sends a GET request to the full address and returns at once. `done` runs exactly once
    // per request, from the event loop, never from inside send(); not at all once the
    // transport is destroyed (requests still running are then abandoned).
    virtual void send(const QByteArray &address, int timeoutMs, int answerLimit,
                      std::function<void(const Answer &)> done) = 0;
    virtual int requestsRunning() const = 0;
};

// The module's one entry point, looked up by this name.
extern "C" {
typedef RatingTransport *(*RatingTransportFactory)();
}
#define BITRAMA_RATING_TRANSPORT_ENTRY "bitramaRatingTransport"
