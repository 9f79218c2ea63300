#pragma once

#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Physics/Body.h"

namespace salita {

class SpriteRenderer;

enum class TrashCategory { Biodegradable, NonBiodegradable, Recyclable };

/// As the log spells it.
const char* CategoryName(TrashCategory category);

/// One piece of trash: loose where it started, then in a dustpan, then sorted and switched off.
class TrashItem : public Component {
public:
    TrashCategory category = TrashCategory::Biodegradable;
    std::string trashName = "Trash";
    int carriedOrderOffset = 10;  // how far in front of Dude and his tool it is drawn while carried

    void PickUp(Object* holdPoint);

    /// Puts a carried piece back on the hold point if it has left it.
    void MoveToHoldPoint(Object* holdPoint);
    void MarkAsSorted();

    /// From any state, back to how the scene began.
    void ReturnToStartingPosition();

    bool HasBeenSorted() const { return hasBeenSorted; }
    bool IsBeingHeld() const { return isBeingHeld; }

private:
    struct Picture {
        Ref<SpriteRenderer> renderer;
        int originalLayer = 0;
        int originalOrder = 0;
    };

    void OnCreate() override;
    void DrawInFrontOf(const SpriteRenderer* front);
    void RestoreOriginalSorting();

    Ref<Body> body;
    Ref<Collider> trashCollider;
    std::vector<Picture> spriteRenderers;

    Ref<Object> startingParent;
    Vec2 startingPosition;
    float startingRotation = 0;
    Vec2 startingScale;
    BodyType startingBodyType = BodyType::Dynamic;
    float startingGravityScale = 1;
    bool startingSimulation = true;

    bool hasBeenSorted = false;
    bool isBeingHeld = false;
};

}  // namespace salita
