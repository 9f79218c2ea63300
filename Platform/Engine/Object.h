#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Ref.h"
#include "Engine/Math.h"

namespace salita {

class Component;

/// Whether a search also looks at objects that are switched off.
enum class Search { SwitchedOn, Everything };

/// A named place in the scene's tree that carries components. Owned by the runtime; keep it in a Ref.
class Object final : public Referable {
public:
    std::string name;
    std::string tag;
    Pose local;      // within the parent
    Vec2 drawShift;  // set by the physics, so that motion looks smooth between two steps

    Object(int objectId, std::string objectName);
    ~Object() override;

    /// Unique within a game, and greater for a later object.
    int Id() const { return id; }

    /// The component begins its life once the scene or the copy is wired, or else before the next hook is called.
    template <class T>
    T& Add() {
        auto component = std::make_unique<T>();
        T& added = *component;
        Adopt(std::move(component));
        return added;
    }

    Object& AddChild(std::string childName, Vec2 localPosition = {});

    template <class T>
    T* Get() const;

    /// On this object, or else on the nearest one above it.
    template <class T>
    T* GetInParents() const;

    /// On this object and below it, parents before children.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::SwitchedOn) const;

    template <class T>
    T* GetInChildren(Search search = Search::SwitchedOn) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    Object* Parent() const { return parent; }
    Object& Root();
    const std::vector<Object*>& Children() const { return children; }
    bool IsAtOrUnder(const Object& ancestor) const;

    /// Keeps the world position, rotation and scale. No parent makes it a top-level object.
    void SetParent(Object* newParent);

    /// Makes it the last child of its parent, which a canvas draws over the others.
    void MoveToFront() { Link(parent); }

    /// Becomes a child of `point`, upright at `localPosition` and as large as it was.
    void AttachTo(Object& point, Vec2 localPosition = {});

    /// Becomes a top-level object at this place.
    void DetachAt(Vec2 worldPosition);

    Pose WorldPose() const;
    Pose DrawnPose() const;
    Vec2 Position() const { return WorldPose().position; }
    void SetPosition(Vec2 worldPosition);
    void SetRotation(float worldDegrees);

    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }

    /// Switched on together with all its parents.
    bool IsActive() const { return active; }

    /// Takes the children too. References read as empty at once; the memory stays until the end of the frame.
    void Destroy();
    void DestroyAfter(float gameSeconds);

    /// For a top-level object.
    void KeepAcrossScenes() { keptAcrossScenes = true; }

private:
    friend class Runtime;

    void Adopt(std::unique_ptr<Component> component);
    void Link(Object* newParent);
    void RefreshActive();
    void CollectTree(std::vector<Object*>& tree);

    int id;
    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool active = true;
    bool dying = false;
    bool keptAcrossScenes = false;
};

template <class T>
T* Object::Get() const {
    for (const auto& component : components) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T* Object::GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
}

template <class T>
std::vector<T*> Object::GetAllInChildren(Search search) const {
    std::vector<T*> all;
    const auto visit = [&](const Object& object, const auto& again) -> void {
        for (const auto& component : object.components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const Object* child : object.children) {
            if (child->activeSelf || search == Search::Everything) again(*child, again);
        }
    };
    visit(*this, visit);
    return all;
}

template <class T>
T* Object::GetInChildren(Search search) const {
    const auto all = GetAllInChildren<T>(search);
    return all.empty() ? nullptr : all.front();
}

}  // namespace salita
