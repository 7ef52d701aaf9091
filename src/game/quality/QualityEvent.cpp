// Subscription bookkeeping of the quality event.
#include "QualityEvent.h"

#include <algorithm>

namespace game {

// Hands out rising tickets to listeners and calls them in the order they subscribed.
int QualityEvent::Subscribe(Listener listener) {
    listeners_.push_back({nextTicket_, std::move(listener)});
    return nextTicket_++;
}

void QualityEvent::Unsubscribe(int ticket) {
    std::erase_if(listeners_, [ticket](const Entry& e) { return e.ticket == ticket; });
}

void QualityEvent::Raise() const {
    // The copy lets a listener subscribe or unsubscribe during the call; one removed meanwhile is
    // still called this round.
    const std::vector<Entry> listeners = listeners_;
    for (const Entry& e : listeners) e.listener();
}

}  // namespace game
