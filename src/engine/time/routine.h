#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/scene/ref.h"

namespace keyhole::engine {

class RoutineTask;

/// A coroutine that runs over several frames, started with Component::StartRoutine. It may `co_await` the waits below
/// and other routines. Take parameters by value, never make a capturing lambda a routine, and name any argument that
/// owns memory before the `co_await` that uses it (g++ 12 frees such temporaries twice).
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::exception_ptr failure;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller);
    void await_resume() const {}

private:
    friend class RoutineTask;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// What a routine waits for. Every wait lasts at least until the next frame or step.
struct Wait {
    enum class Kind { GameTime, RealTime, Frames, FixedStep };

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

    Kind kind;
    float amount;
};

inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
inline Wait Frames(int frames) {
    return {Wait::Kind::Frames, static_cast<float>(frames)};
}
inline Wait NextFrame() {
    return Frames(1);
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep, 0};
}

/// A started routine. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineTask* task);

    bool IsRunning() const;
    /// Safe on a finished routine, and from inside the routine itself, which then ends at its next wait.
    void Stop();

private:
    Ref<RoutineTask> _task;
};

}  // namespace keyhole::engine
