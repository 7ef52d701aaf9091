// Running a held callback only while its owner lives.
#include "AdCallback.h"

namespace game {

bool AdCallback::CanRun() const {
    if (!run_) return false;
    if (!owned_) return true;
    const auto handle = owner_.lock();
    return handle && handle->target;
}

bool AdCallback::Run() const {
    if (!CanRun()) return false;
    // A copy: the callback may replace the one held here.
    const std::function<void()> run = run_;
    run();
    return true;
}

}  // namespace game
