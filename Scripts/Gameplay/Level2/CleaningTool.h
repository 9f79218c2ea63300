#pragma once

#include "Engine/Component.h"
#include "Gameplay/Level2/TrashItem.h"

namespace salita {

/// The broom and dustpan: it scoops one piece of trash at a time and keeps it until a bin takes it.
class CleaningTool : public Component {
public:
    bool collectOnlyWhileHeld = true;
    Ref<Object> trashHoldPoint;  // a child, placed for a holder who faces right
    bool mirrorHoldPointWithPlayer = true;

    void TryCollectTrash(const Collider* other);

    /// A piece of another category stays in the dustpan.
    bool TryDepositTrash(TrashCategory binCategory);
    void ResetCarriedTrashForRespawn();

    bool IsHeldByPlayer() const;
    bool HasTrash() const { return carriedTrash != nullptr; }
    TrashItem* GetCarriedTrash() const { return carriedTrash; }

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OrientHoldPoint();

    Ref<TrashItem> carriedTrash;
    Vec2 defaultTrashHoldPosition;
    float defaultTrashHoldRotation = 0;
};

/// The trigger, on a child of the cleaning tool, that hands the tool whatever it touches.
class CleaningToolCollectorZone : public Component {
public:
    Ref<CleaningTool> cleaningTool;  // the one above it, unless set

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
};

}  // namespace salita
