// The share requests of this run and the presenter that shows them.
#include "ShareSheet.h"

#include <mutex>

#include "Log.h"

namespace platform {
namespace {

// Records each share request and passes it to whichever presenter is installed. One mutex guards
// the presenter, the count and the latest request, which all live in a single state object created
// on first use.
struct SheetState {
    std::mutex mutex;
    ShareSheet::Presenter presenter;
    int requests = 0;
    std::optional<ShareRequest> last;
};

SheetState& State() {
    static SheetState state;
    return state;
}

}  // namespace

bool ShareSheet::Share(const ShareRequest& request) {
    ShareSheet::Presenter presenter;
    {
        std::lock_guard lock(State().mutex);
        ++State().requests;
        State().last = request;
        // Copied so that the call below runs without the lock; a presenter that asks for
        // RequestCount() would otherwise block on a mutex its own thread holds.
        presenter = State().presenter;
    }
    if (!presenter) {
        Log::Info("ShareSheet: no share sheet in this run; would share ", request.file.string(),
                  " with \"", request.text, "\"");
        return false;
    }
    return presenter(request);
}

void ShareSheet::SetPresenter(Presenter presenter) {
    std::lock_guard lock(State().mutex);
    State().presenter = std::move(presenter);
}

int ShareSheet::RequestCount() {
    std::lock_guard lock(State().mutex);
    return State().requests;
}

std::optional<ShareRequest> ShareSheet::LastRequest() {
    std::lock_guard lock(State().mutex);
    return State().last;
}

// The installed presenter stays in place.
void ShareSheet::Reset() {
    std::lock_guard lock(State().mutex);
    State().requests = 0;
    State().last.reset();
}

}  // namespace platform
