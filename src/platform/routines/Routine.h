#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace mr {

// What a suspended routine waits for. A routine never resumes in the frame it suspended in.
struct RoutineWait {
    enum class Kind { Frame, Seconds, Until, While };
    Kind Type = Kind::Frame;
    float Seconds = 0.0f;
    std::function<bool()> Condition;
};

// A timed routine: a C++20 coroutine owned by a component and resumed by its world once a
// frame, after Update. Write it as a member function returning `Routine` and start it with
// `Component::StartRoutine`. Inside, `co_await NextFrame()`, `co_await WaitSeconds(s)`,
// `co_await WaitUntil(f)` and `co_await WaitWhile(f)` suspend it.
// Lifetime: the routine may use its component freely; the world ends it before the component
// is freed (and when the component's object is deactivated).
class Routine {
public:
    struct promise_type {
        RoutineWait Wait;
        std::exception_ptr Error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    // Hands the coroutine frame over to the routine runner.
    Handle Release() { return std::exchange(_handle, {}); }
    bool Valid() const { return static_cast<bool>(_handle); }

private:
    void Destroy() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait Wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().Wait = std::move(Wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume in the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {{RoutineWait::Kind::Frame, 0.0f, {}}};
}
// Resume in the first frame at least `seconds` of app time later.
inline detail::WaitAwaiter WaitSeconds(float seconds) {
    return {{RoutineWait::Kind::Seconds, seconds, {}}};
}
// Resume in the first later frame in which `condition` holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0.0f, std::move(condition)}};
}
// Resume in the first later frame in which `condition` no longer holds.
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {{RoutineWait::Kind::While, 0.0f, std::move(condition)}};
}

class RoutineRunner;

// Names one started routine; reads as not running once it has finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineRunner;
    struct Token {
        bool Finished = false;
        bool StopRequested = false;
    };
    explicit RoutineHandle(std::weak_ptr<Token> token) : _token(std::move(token)) {}
    std::weak_ptr<Token> _token;
};

inline bool RoutineHandle::IsRunning() const {
    auto token = _token.lock();
    return token && !token->Finished && !token->StopRequested;
}

}  // namespace mr
