/*
 * Runs nested coroutines from one loop instead of letting them resume each other. Awaiting a
 * routine, or finishing one, only notes the next handle in the shared RoutineRun and returns to
 * Resume, which continues with it. A Wait hands nothing over, so the loop ends until ResumeIfDue
 * finds it due.
 */
#include "Engine/Routine.h"

#include "Engine/Runtime.h"
#include "Engine/Time.h"

namespace salita {
namespace {

constexpr double Slack = 1e-5;  // keeps rounding from costing a wait one more frame

}  // namespace

void Routine::ReturnToCaller::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    // Without a caller the outermost routine has ended; a stopped run does not go back to its
    // caller either.
    if (promise.caller && promise.run->IsAlive()) return promise.run->HandOver(promise.caller);
    promise.run->Stop();
}

void Routine::await_suspend(Frame caller) const {
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    caller.promise().run->HandOver(frame);
}

void Wait::await_suspend(Routine::Frame waiting) const {
    RoutineRun& run = *waiting.promise().run;
    run.innermost = waiting;
    run.wait = *this;
    // Together with the check in ResumeIfDue, this stops a wait from ending in the frame that
    // began it.
    run.waitingSinceFrame = Runtime::Current().FrameCount();
}

Wait Seconds(float gameSeconds) {
    return {{}, Wait::Kind::GameTime, Time::Now() + gameSeconds - Slack};
}

Wait RealSeconds(float realSeconds) {
    return {{}, Wait::Kind::RealTime, Time::RealNow() + realSeconds - Slack};
}

Wait NextFrame() {
    // The time is already past, so only the frame count holds the routine back.
    return RealSeconds(0);
}

Wait NextPhysicsStep() {
    return {{}, Wait::Kind::PhysicsStep};
}

RoutineRun::RoutineRun(Component& runOwner, Routine routine)
    : owner(&runOwner), root(std::move(routine)), innermost(root.frame) {
    root.frame.promise().run = this;
}

void RoutineRun::Resume() {
    if (!IsAlive()) return;
    do {
        // Cleared first, so that it is true afterwards only if this resume handed over.
        isHandingOver = false;
        innermost.resume();
    } while (isHandingOver);
}

void RoutineRun::ResumeIfDue(bool afterPhysicsStep) {
    if (afterPhysicsStep != (wait.kind == Wait::Kind::PhysicsStep)) return;
    const double now = wait.kind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow();
    if (afterPhysicsStep || (Runtime::Current().FrameCount() > waitingSinceFrame && now >= wait.until)) Resume();
}

}  // namespace salita
