/*
 * Keeps the object tree consistent while objects are linked, moved, switched and destroyed. Poses
 * are stored relative to the parent and worked out by walking up the tree, so moving a parent
 * moves everything below it at no extra cost. `active` is instead cached per object, and
 * RefreshActive must follow each change that could alter it. Destroying only marks and unlinks;
 * the memory goes later, in Runtime::FreeDestroyed.
 */
#include "Engine/Object.h"

#include "Engine/Component.h"
#include "Engine/Runtime.h"

namespace salita {

Object::Object(int objectId, std::string objectName) : name(std::move(objectName)), id(objectId) {}

// Defined here because destroying the components needs the complete Component type, which the
// header only declares.
Object::~Object() = default;

void Object::Adopt(std::unique_ptr<Component> component) {
    component->owner = this;
    Runtime::Current().Register(*component);
    components.push_back(std::move(component));
}

Object& Object::AddChild(std::string childName, Vec2 localPosition) {
    Object& child = Runtime::Current().NewObject(std::move(childName));
    child.local.position = localPosition;
    child.Link(this);
    // Copied directly, as a new child has no components whose hooks would need a Refresh.
    child.active = active;
    return child;
}

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

bool Object::IsAtOrUnder(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsAtOrUnder(ancestor));
}

void Object::Link(Object* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
}

void Object::SetParent(Object* newParent) {
    // Refuses a parent at or under this object, since the cycle would make every walk up the tree
    // endless.
    if (dying || newParent == parent || (newParent && (newParent->dying || newParent->IsAtOrUnder(*this)))) return;
    // Must come before Link: WorldPose still needs the old parent.
    local = newParent ? newParent->WorldPose().ToInner(WorldPose()) : WorldPose();
    Link(newParent);
    RefreshActive();
}

void Object::AttachTo(Object& point, Vec2 localPosition) {
    SetParent(&point);
    local.position = localPosition;
    local.rotation = 0;
}

void Object::DetachAt(Vec2 worldPosition) {
    SetParent(nullptr);
    local.position = worldPosition;
}

Pose Object::WorldPose() const {
    return parent ? parent->WorldPose().ToOuter(local) : local;
}

Pose Object::DrawnPose() const {
    Pose pose = parent ? parent->DrawnPose().ToOuter(local) : local;
    // Added after the parent's drawn pose is applied, so the shift is in world units and children
    // inherit it.
    pose.position += drawShift;
    return pose;
}

void Object::SetPosition(Vec2 worldPosition) {
    local.position = parent ? parent->WorldPose().ToInner(worldPosition) : worldPosition;
}

void Object::SetRotation(float worldDegrees) {
    local.rotation = parent ? parent->WorldPose().ToInner(Pose{.rotation = worldDegrees}).rotation : worldDegrees;
}

void Object::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

void Object::CollectTree(std::vector<Object*>& tree) {
    tree.push_back(this);
    for (Object* child : children) child->CollectTree(tree);
}

void Object::RefreshActive() {
    const auto shouldBeActive = [](const Object& object) {
        return object.activeSelf && !object.dying && (!object.parent || object.parent->active);
    };
    // Below a parent that is switched off, SetActive changes only `activeSelf`, and no component
    // is refreshed.
    if (active == shouldBeActive(*this)) return;

    std::vector<Object*> tree;
    CollectTree(tree);
    // Parents come first in `tree`, so each child reads its parent's new flag. All flags are set
    // before the first hook can look at them.
    for (Object* object : tree) object->active = shouldBeActive(*object);
    for (Object* object : tree) {
        // By index: a hook may add a component.
        for (std::size_t i = 0; i < object->components.size(); ++i) object->components[i]->Refresh();
    }
}

void Object::Destroy() {
    if (dying) return;
    std::vector<Object*> tree;
    CollectTree(tree);
    // A hook may destroy a parent while its child is still being destroyed; such a child must not
    // be ended twice.
    std::erase_if(tree, [](const Object* object) { return object->dying; });
    for (Object* object : tree) object->dying = true;

    RefreshActive();
    for (Object* object : tree) {
        // Components end before their object expires, so references to it still work for them.
        for (const auto& component : object->components) component->End();
        object->Expire();
    }
    Link(nullptr);
    Runtime::Current().NoteDestruction();
}

void Object::DestroyAfter(float gameSeconds) {
    Runtime::Current().DestroyLater(*this, gameSeconds);
}

}  // namespace salita
