#pragma once

#include "Physics/Collider.h"

namespace salita {

class Camera;
class PlayerPickup;

/// Lets a finger carry a typed thing. Let go on Dude, it is handed to him; a bridge over a bridge point snaps there;
/// anything else glides onto the ground below.
class TouchDragSpawnedObject : public Component {
public:
    enum class SpawnedObjectType { Tool, Wings, Trampoline, Bird, Bridge, Garlic, HolyWater, Stairs, Spear };

    SpawnedObjectType objectType = SpawnedObjectType::Tool;
    Ref<Camera> dragCamera;  // the main one, unless set
    LayerMask groundLayer = 0;
    float playerDropRadius = 1;
    float groundSnapDuration = 0.15f;  // real seconds
    float (*groundSnapCurve)(float) = EaseInOut;

private:
    /// The one object that is being dragged in the whole game.
    static inline Ref<TouchDragSpawnedObject> activeDraggedObject;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    bool IsDragging() const { return activeDraggedObject == this; }
    bool IsWithDude() const;
    void TryBeginDrag(Vec2 point);
    void EndDrag(Vec2 point);
    bool TryHandOver(Vec2 point);
    bool GiveTo(PlayerPickup& hands) const;
    bool TrySnapBridge(Vec2 point);
    Vec2 RestingPlace(Vec2 point) const;
    Routine GlideTo(Vec2 target);

    Ref<Body> rb;
    Ref<Collider> col;
    Vec2 dragOffset;
    RoutineHandle glide;
};

}  // namespace salita
