// What the window keeps for its disc searches: whether a walk is under way, the requests
// that arrived during it, the fade's tick counter, the spinner's animation and the texts that
// the searches compare.
#pragma once

#include "search/matching.h"

#include <QElapsedTimer>
#include <QObject>
#include <memory>
#include <vector>

class QMovie;

// Something the reader (or the quick-search timer) asked for while a walk was running; it is
// answered once the walk is over, as if it had arrived then.
enum class SearchRequest {
    FullSearch,   // Enter in the field or a click on the search button
    QuickSearch,  // a tick of the quick-search timer
    CloseResults, // a click on "Zamknij wyniki wyszukiwania"
    FieldEmptied, // a key released with the field empty
};

// Watches `window` for its close event and then sets `closing`; owned by the window.
QObject *makeCloseWatcher(QObject *window, bool &closing);

struct SearchState {
    enum class Kind { None, Full, Quick };
    Kind running = Kind::None;          // the search whose walk is under way
    bool answering = false;             // waiting requests are being answered
    bool closing = false;               // the window closes: the walk stops at its next pause
    bool busy = false;                  // the search shows the hourglass
    std::vector<SearchRequest> waiting; // oldest first, each kind at most once
    QElapsedTimer slice;                // time since the window last took its messages
    int sliceMilliseconds = 15;         // how long a walk runs before the window takes them
    int fadeTicks = 30;                 // ticks of Timer1 left before the notice goes
    QMovie *spinner = nullptr;          // the animation shown in `spiner`, owned by the window
    std::unique_ptr<search::ComparedTexts> texts; // gathered at the first search
    QObject *closeWatcher = nullptr;    // tells the walk that the window closes
};
