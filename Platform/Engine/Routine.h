#pragma once

#include <utility>

#include "Core/Compat.h"
#include "Core/Ref.h"

namespace salita {

class Component;
class RoutineRun;

/// A timed sequence, written as a coroutine and begun with Component::StartRoutine. It runs at once up to its first
/// wait, and ends when its object is switched off or destroyed.
///
/// Take parameters by value, and never write one as a capturing lambda: both would dangle.
class [[nodiscard]] Routine {
public:
    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
    struct promise_type;
    using Frame = compat::coroutine_handle<promise_type>;

    // A routine hands over to another by returning to RoutineRun::Resume, which resumes the next one: a handle returned
    // from await_suspend would need tail calls, which older browsers' WebAssembly lacks.
    struct ReturnToCaller : compat::suspend_always {
        void await_suspend(Frame finished) const noexcept;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        compat::coroutine_handle<> caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        compat::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }
    };

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const {}
    // NOLINTEND(readability-identifier-naming)

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}

    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineRun;

    explicit Routine(Frame newFrame) : frame(newFrame) {}

    Frame frame;
};

/// What a routine can `co_await`, besides another routine. Every wait lasts at least until the next frame or step.
struct Wait : compat::suspend_always {
    enum class Kind { GameTime, RealTime, PhysicsStep };

    Kind kind = Kind::RealTime;
    double until = 0;

    void await_suspend(Routine::Frame waiting) const;  // NOLINT(readability-identifier-naming)
};

Wait Seconds(float gameSeconds);
Wait RealSeconds(float realSeconds);
Wait NextFrame();
Wait NextPhysicsStep();

/// One started routine, with whatever routines it is waiting on. Owned by the runtime.
class RoutineRun : public Referable {
public:
    RoutineRun(Component& runOwner, Routine routine);

    void Resume();
    void ResumeIfDue(bool afterPhysicsStep);

    /// Safe from within the routine itself, which then goes on up to its next wait.
    void Stop() { Expire(); }

    bool BelongsTo(const Component& component) const { return owner == &component; }

private:
    friend struct Wait;
    friend class Routine;

    /// The next to go on without waiting: a routine that has just been called, or the caller of one that has ended.
    void HandOver(compat::coroutine_handle<> next) {
        innermost = next;
        isHandingOver = true;
    }

    Component* owner;
    Routine root;
    compat::coroutine_handle<> innermost;
    bool isHandingOver = false;
    Wait wait;
    long waitingSinceFrame = 0;
};

/// Reads as true for as long as its routine runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineRun& started) : run(started) {}

    explicit operator bool() const { return run != nullptr; }

    void Stop() const {
        if (run) run->Stop();
    }

private:
    Ref<RoutineRun> run;
};

}  // namespace salita
