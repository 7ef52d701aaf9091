// An event without arguments whose listeners come and go one by one: the quality level's
// announcement, which the mirror cameras join while they are active.
#pragma once

#include <functional>
#include <vector>

namespace game {

class QualityEvent {
public:
    using Listener = std::function<void()>;

    // Returns the ticket that removes this listener again.
    int Subscribe(Listener listener);
    void Unsubscribe(int ticket);
    bool HasSubscribers() const { return !listeners_.empty(); }
    // Calls every listener; one may subscribe or unsubscribe while it runs.
    void Raise() const;

private:
    struct Entry {
        int ticket;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextTicket_ = 1;
};

}  // namespace game
