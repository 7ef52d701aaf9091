// An event whose listeners come and go one by one, each by the ticket its subscription gave:
// behaviours join while they are active and leave when they are not.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace game {

template <typename... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the ticket that removes this listener again.
    int Subscribe(Listener listener) {
        listeners_.push_back({nextTicket_, std::move(listener)});
        return nextTicket_++;
    }
    void Unsubscribe(int ticket) {
        std::erase_if(listeners_, [ticket](const Entry& e) { return e.ticket == ticket; });
    }
    bool HasSubscribers() const { return !listeners_.empty(); }
    // A listener may subscribe or unsubscribe while it runs.
    void Raise(Args... args) const {
        const std::vector<Entry> listeners = listeners_;
        for (const Entry& e : listeners) e.listener(args...);
    }

private:
    struct Entry {
        int ticket;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextTicket_ = 1;
};

}  // namespace game
