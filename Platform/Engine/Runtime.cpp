/*
 * Carries components from registration to their hooks, and objects from creation to release. New
 * components gather in `unwired`; CreateFrom marks a whole batch as wired before refreshing it,
 * and RunStarts gives the queued ones their OnStart before any frame hook. Hooks may add or
 * destroy things at nearly every step, so lists are copied, taken over or walked by index, and
 * entries are erased only in FreeDestroyed.
 */
#include "Engine/Runtime.h"

#include <algorithm>

namespace salita {
namespace {

constexpr float LongestGameFrame = 0.1f;  // seconds

}  // namespace

void Runtime::BeginFrame(float realSeconds) {
    ++frameCount;
    clock.realDelta = realSeconds;
    clock.realNow += realSeconds;
    // Caps game time but not real time: a frame of 0.5 seconds at scale 2 gives a delta of 0.2 and
    // a realDelta of 0.5.
    clock.delta = std::min(realSeconds, LongestGameFrame) * clock.scale;
    clock.now += clock.delta;
}

Object& Runtime::NewObject(std::string name) {
    return *objects.emplace_back(std::make_unique<Object>(++lastObjectId, std::move(name)));
}

void Runtime::Register(Component& component) {
    components.push_back(&component);
    unwired.emplace_back(component);
}

void Runtime::Wire(const std::function<void()>& build) {
    // Components that were waiting before this call stay untouched. A nested Wire leaves its own
    // to the outermost one, so that none begins half wired.
    const std::size_t first = unwired.size();
    ++wiringDepth;
    build();
    if (--wiringDepth == 0) CreateFrom(first);
}

void Runtime::CreateFrom(std::size_t first) {
    while (unwired.size() > first) {
        const std::vector batch(unwired.begin() + static_cast<long>(first), unwired.end());
        // Emptied before the hooks run: whatever they add lands behind `first`, and the loop takes
        // it as the next batch.
        unwired.resize(first);
        for (const auto& component : batch) {
            if (component) component->wired = true;
        }
        for (const auto& component : batch) {
            if (component) component->Refresh();
        }
    }
}

void Runtime::RunStarts() {
    CreateFrom(0);
    while (!unstarted.empty()) {
        for (const auto& component : std::exchange(unstarted, {})) {
            // `started` is set before the call, so a component queued twice starts once.
            if (component && component->running && !std::exchange(component->started, true)) component->OnStart();
        }
        CreateFrom(0);
    }
}

void Runtime::Call(void (Component::*hook)()) {
    RunStarts();
    for (std::size_t i = 0; i < components.size(); ++i) {  // by index: a hook may add components
        // A component added by a hook in this loop has not started yet, so it waits for the next
        // Call.
        if (components[i]->running && components[i]->started) (components[i]->*hook)();
    }
}

void Runtime::RunPhysicsStepHooks() {
    Call(&Component::OnPhysicsStep);
}

void Runtime::RunFrameHooks() {
    Call(&Component::OnFrame);
}

void Runtime::RunLateFrameHooks() {
    Call(&Component::OnLateFrame);
}

RoutineHandle Runtime::Run(Component& owner, Routine routine) {
    RoutineRun& run = *routines.emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine)));
    run.Resume();
    return RoutineHandle(run);
}

void Runtime::StopRoutinesOf(const Component& owner) {
    for (const auto& run : routines) {
        if (run->BelongsTo(owner)) run->Stop();
    }
}

void Runtime::ResumeRoutines(bool afterPhysicsStep) {
    // The count is taken beforehand, so routines started during this pass are not resumed in it.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->ResumeIfDue(afterPhysicsStep);
}

void Runtime::DestroyLater(Object& object, float gameSeconds) {
    doomed.push_back({object, clock.now + gameSeconds});
}

void Runtime::FreeDestroyed() {
    // Works on a copy, because destroying may run hooks that add to `doomed`.
    for (const Doomed& entry : std::vector(doomed)) {
        if (clock.now >= entry.time) Destroy(entry.object);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
    std::erase_if(routines, [](const auto& run) { return !run->IsAlive(); });
    if (!std::exchange(hasDestroyed, false)) return;
    // Must precede the objects: they own the components, and these pointers would dangle.
    std::erase_if(components, [](const Component* component) { return !component->Owner().IsAlive(); });
    std::erase_if(objects, [](const auto& object) { return !object->IsAlive(); });
}

const SceneEntry* Runtime::FindScene(std::string_view name) const {
    const auto found =
        std::find_if(scenes.begin(), scenes.end(), [&](const SceneEntry& scene) { return scene.name == name; });
    return found == scenes.end() ? nullptr : &*found;
}

void Runtime::Unload(bool keepLasting) {
    unloading = true;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Object& object = *objects[i];
        // Children go with their top-level object, so only that one's lasting flag counts.
        if (!object.Parent() && !(keepLasting && object.keptAcrossScenes)) object.Destroy();
    }
    FreeDestroyed();
    unloading = false;
}

bool Runtime::LoadRequestedScene() {
    if (!requestedScene) return false;
    // Takes the request out first, so that one made by a hook during the change survives for the
    // next call. The name must be known, as FindScene's result is used unchecked below.
    activeScene = *std::exchange(requestedScene, std::nullopt);
    Unload(true);
    Wire([&] {
        Scene scene;
        FindScene(activeScene)->build(scene);
    });
    // Listeners hear of the scene once it is wired, but before RunStarts.
    sceneLoaded.Raise(activeScene);
    RunStarts();
    return true;
}

void Runtime::DestroyEverything() {
    Unload(false);
}

}  // namespace salita
