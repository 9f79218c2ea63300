#pragma once

#include <functional>

#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace salita {

class Collider;

/// A piece of behaviour on an object. Override the hooks that matter; the runtime calls them.
class Component : public Referable {
public:
    Object& Owner() const { return *owner; }
    const std::string& Name() const { return owner->name; }
    Vec2 Position() const { return owner->Position(); }
    bool HasTag(std::string_view tag) const { return owner->tag == tag; }

    template <class T>
    T* Get() const {
        return owner->Get<T>();
    }

    template <class T>
    T* GetInParents() const {
        return owner->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren(Search search = Search::SwitchedOn) const {
        return owner->GetInChildren<T>(search);
    }

    /// A disabled component gets no frames, steps or new contacts, but its routines go on.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }

    /// Enabled, on an object that is switched on: between OnEnable and OnDisable.
    bool IsRunning() const { return running; }

protected:
    /// Starts nothing on an object that is switched off.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle CallAfter(float gameSeconds, std::function<void()> call);
    void StopAllRoutines();

    /// Once, when the object is first switched on. The scene or the copy is fully wired by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Contacts of a collider on this object, or of one below it that joins its body. Stay comes on every physics step
    /// after the one that brought enter. Exit also comes when either side leaves the simulation, however it does.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collider&) {}
    virtual void OnCollisionStay(Collider&) {}
    virtual void OnCollisionExit(Collider&) {}

    /// A tap or click on a collider of this object that no button or panel took.
    virtual void OnTap() {}

private:
    friend class Contacts;
    friend class Object;
    friend class PointerRouter;
    friend class Runtime;

    void Refresh();
    void End();

    Object* owner = nullptr;
    bool enabled = true;
    bool wired = false;
    bool created = false;
    bool running = false;
    bool started = false;
    bool hasRunRoutines = false;
};

/// These skip a missing panel, so that scripts need no test of their own.
void SetShown(Object* panel, bool shown);
void Show(Object* panel);
void Hide(Object* panel);

/// There, and switched on together with all its parents.
bool IsShown(const Object* panel);

/// The same for the object of a label, a button or any other component.
void SetShown(Component* component, bool shown);
void Show(Component* component);
void Hide(Component* component);

/// These skip a missing component.
void Enable(Component* component);
void Disable(Component* component);

/// Skips an object that is missing or already gone.
void Destroy(Object* object);

}  // namespace salita
