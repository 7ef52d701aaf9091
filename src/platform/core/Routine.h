// Routines: C++20 coroutines that a behaviour starts and that wait on game time, real time,
// the next frame or the end of the frame.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace platform {

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double until = 0;  // clock value to reach for the timed kinds
    long frame = 0;    // frame the wait was made in, for NextFrame
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // A routine's fault must not escape into the main loop; it ends the routine.
        void unhandled_exception() { failed = true; }
        bool failed = false;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitables. The runtime reads the request from the promise and resumes when it is met.
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = request; }
    void await_resume() const noexcept {}
};

WaitAwaiter WaitForSeconds(double gameSeconds);
WaitAwaiter WaitForRealSeconds(double realSeconds);
WaitAwaiter WaitForNextFrame();
WaitAwaiter WaitForEndOfFrame();

}  // namespace platform
