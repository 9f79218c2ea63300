/*
 * Declares the state behind a running game: the owned objects and routines, the lists of
 * components on their way to starting, both clocks and the scene request. A frame begins with
 * BeginFrame, which the waits and timed destruction measure against, and the phases then run hooks
 * and routines. Destruction and scene changes are only noted when asked for, and carried out by
 * FreeDestroyed and LoadRequestedScene.
 */
#pragma once

#include <optional>
#include <typeindex>
#include <unordered_map>

#include "Core/Service.h"
#include "Engine/Scene.h"

namespace salita {

/// Owns the objects, the routines and the clocks, and changes scenes. Scripts use it through Scene.h and Time.h; the
/// Engine calls its phases in order.
class Runtime : public Service<Runtime> {
public:
    // The totals are doubles because a float near 10000 seconds moves in steps of about a
    // millisecond.
    struct Clock {
        double now = 0;
        double realNow = 0;
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
    };

    Clock clock;
    std::vector<SceneEntry> scenes;
    Event<const std::string&> sceneLoaded;

    explicit Runtime(unsigned randomSeed) : seed(randomSeed) {}

    void BeginFrame(float realSeconds);
    void RunStarts();
    void RunPhysicsStepHooks();
    void RunFrameHooks();
    void RunLateFrameHooks();
    void ResumeRoutines(bool afterPhysicsStep);
    void FreeDestroyed();

    /// Returns whether a scene was asked for.
    bool LoadRequestedScene();

    /// Destroys the lasting objects too.
    void DestroyEverything();

    // A later request replaces an earlier one.
    void RequestScene(std::string_view name) { requestedScene = name; }
    const std::optional<std::string>& RequestedScene() const { return requestedScene; }
    const SceneEntry* FindScene(std::string_view name) const;
    const std::string& ActiveScene() const { return activeScene; }
    bool IsUnloading() const { return unloading; }

    unsigned Seed() const { return seed; }
    long FrameCount() const { return frameCount; }
    const std::vector<std::unique_ptr<Object>>& Objects() const { return objects; }
    const std::vector<Component*>& Components() const { return components; }
    // The first use of a type makes an empty slot. The reference stays valid when more slots are
    // added.
    std::shared_ptr<void>& Slot(const std::type_info& type) { return slots[type]; }

    /// Runs `build`; the components that it adds begin their life only afterwards.
    void Wire(const std::function<void()>& build);

    Object& NewObject(std::string name);
    void Register(Component& component);
    void QueueStart(Component& component) { unstarted.emplace_back(component); }
    void NoteDestruction() { hasDestroyed = true; }
    void DestroyLater(Object& object, float gameSeconds);
    RoutineHandle Run(Component& owner, Routine routine);
    void StopRoutinesOf(const Component& owner);

private:
    struct Doomed {
        Ref<Object> object;
        double time;
    };

    void CreateFrom(std::size_t first);
    void Call(void (Component::*hook)());
    void Unload(bool keepLasting);

    unsigned seed;
    long frameCount = 0;
    int lastObjectId = 0;
    // Above 0 while a Wire is building; only the outermost call begins the new components.
    int wiringDepth = 0;
    // Lets FreeDestroyed skip sweeping the objects and components in frames where nothing was
    // destroyed.
    bool hasDestroyed = false;
    bool unloading = false;
    std::string activeScene;
    std::optional<std::string> requestedScene;
    std::unordered_map<std::type_index, std::shared_ptr<void>> slots;
    // Held by pointer, so an Object keeps its address when the vector grows.
    std::vector<std::unique_ptr<Object>> objects;
    // Not owned: each belongs to its Object.
    std::vector<Component*> components;
    // References rather than pointers, so that a component destroyed while waiting reads as empty
    // and is passed over.
    std::vector<Ref<Component>> unwired;
    std::vector<Ref<Component>> unstarted;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<RoutineRun>> routines;
};

}  // namespace salita
