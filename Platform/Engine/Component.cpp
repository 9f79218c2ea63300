/*
 * Takes a component through its life: Refresh compares what its switch and its object ask for with
 * what `running` records, and calls the hooks for the difference. Routines are handed to the
 * runtime, which runs them in the component's name.
 */
#include "Engine/Component.h"

#include "Engine/Runtime.h"

namespace salita {
namespace {

Routine WaitThenCall(float gameSeconds, std::function<void()> call) {
    co_await Seconds(gameSeconds);
    call();
}

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::Refresh() {
    // Until it is wired, a change of switch is only noted in `enabled`.
    if (!wired) return;
    if (!created && owner->IsActive()) {
        created = true;
        OnCreate();
    }
    // Comes before the early return, so that a disabled component's routines stop too when its
    // object goes off.
    if (!owner->IsActive()) StopAllRoutines();
    if (running == (enabled && owner->IsActive())) return;

    // Flipped before the hook, so that a hook that calls SetEnabled enters Refresh again with the
    // right state.
    running = !running;
    if (!running) return OnDisable();
    if (!started) Runtime::Current().QueueStart(*this);
    OnEnable();
}

void Component::End() {
    Refresh();
    // A component whose object was never switched on gets no OnDestroy.
    if (created) OnDestroy();
    // Last, so that a Ref to this still works inside OnDestroy.
    Expire();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->IsActive()) return {};
    hasRunRoutines = true;
    return Runtime::Current().Run(*this, std::move(routine));
}

RoutineHandle Component::CallAfter(float gameSeconds, std::function<void()> call) {
    return StartRoutine(WaitThenCall(gameSeconds, std::move(call)));
}

void Component::StopAllRoutines() {
    if (hasRunRoutines) Runtime::Current().StopRoutinesOf(*this);
}

void SetShown(Object* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

void Show(Object* panel) {
    SetShown(panel, true);
}

void Hide(Object* panel) {
    SetShown(panel, false);
}

bool IsShown(const Object* panel) {
    return panel && panel->IsActive();
}

void SetShown(Component* component, bool shown) {
    if (component) component->Owner().SetActive(shown);
}

void Show(Component* component) {
    SetShown(component, true);
}

void Hide(Component* component) {
    SetShown(component, false);
}

void Enable(Component* component) {
    if (component) component->SetEnabled(true);
}

void Disable(Component* component) {
    if (component) component->SetEnabled(false);
}

void Destroy(Object* object) {
    if (object) object->Destroy();
}

}  // namespace salita
