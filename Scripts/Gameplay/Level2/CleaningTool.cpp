/*
 * Carries one piece of trash at a time from the ground to a bin. The collector zone passes what it
 * touches to TryCollectTrash, which fills carriedTrash, and a matching bin or a respawn empties it
 * again. In between, each late frame poses the hold point and moves the piece onto it.
 */
#include "Gameplay/Level2/CleaningTool.h"

#include <utility>

#include "Core/Log.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Physics/Collider.h"

namespace salita {

void CleaningTool::OnCreate() {
    if (!trashHoldPoint) return;
    // OrientHoldPoint starts from this saved pose, not the current one, so turning back and forth
    // cannot add up.
    defaultTrashHoldPosition = trashHoldPoint->local.position;
    defaultTrashHoldRotation = trashHoldPoint->local.rotation;
}

void CleaningTool::OnLateFrame() {
    if (!trashHoldPoint) return;
    // The hold point goes first, so that the trash follows a turn in the same frame.
    OrientHoldPoint();
    if (carriedTrash) carriedTrash->MoveToHoldPoint(trashHoldPoint);
}

void CleaningTool::OrientHoldPoint() {
    // A dropped tool faces right again, and the trash stays in its pan.
    const auto* holder = GetInParents<PlayerPickup>();
    const bool isMirrored = mirrorHoldPointWithPlayer && holder && holder->FacesLeft();
    // A point saved at x 0.4 goes to -0.4 for a holder who faces left, and y stays as it was.
    trashHoldPoint->local.position = defaultTrashHoldPosition * Vec2{isMirrored ? -1.0f : 1.0f, 1};
    trashHoldPoint->local.rotation = defaultTrashHoldRotation;
}

bool CleaningTool::IsHeldByPlayer() const {
    return GetInParents<PlayerPickup>() != nullptr;
}

void CleaningTool::TryCollectTrash(const Collider* other) {
    // Stay events bring the same collider here repeatedly, so a full pan or a tool that nobody
    // holds returns without a log line.
    if (!other || carriedTrash || (collectOnlyWhileHeld && !IsHeldByPlayer())) return;
    auto* trash = other->GetInParents<TrashItem>();
    if (!trash || trash->HasBeenSorted() || trash->IsBeingHeld()) return;
    if (!trashHoldPoint) return Log::Error("Trash Hold Point is not assigned on {}", Name());

    // Dude may have turned since the last late frame, so the point is posed again before the trash
    // is attached.
    OrientHoldPoint();
    carriedTrash = trash;
    trash->PickUp(trashHoldPoint);
    Log::Info("Collected: {} | Category: {}", trash->trashName, CategoryName(trash->category));
}

bool CleaningTool::TryDepositTrash(TrashCategory binCategory) {
    if (!carriedTrash) {
        Log::Info("There is no trash in the dustpan.");
        return false;
    }
    if (carriedTrash->category != binCategory) {
        Log::Info("{} does not belong in the {} bin.", carriedTrash->trashName, CategoryName(binCategory));
        return false;
    }
    // Cleared before the piece is marked, so OnLateFrame no longer pulls it to the pan.
    TrashItem& trash = *std::exchange(carriedTrash, nullptr);
    trash.MarkAsSorted();
    Log::Info("{} was placed in the correct bin.", trash.trashName);
    return true;
}

void CleaningTool::ResetCarriedTrashForRespawn() {
    if (!carriedTrash) return;
    TrashItem& trash = *std::exchange(carriedTrash, nullptr);
    trash.ReturnToStartingPosition();
    Log::Info("{} was returned for Level 2 respawn.", trash.trashName);
}

void CleaningToolCollectorZone::OnCreate() {
    if (!cleaningTool) cleaningTool = GetInParents<CleaningTool>();
    const auto* shape = Get<Collider>();
    if (shape && !shape->isTrigger) Log::Warning("{} must have Is Trigger checked.", Name());
}

void CleaningToolCollectorZone::OnTriggerEnter(Collider& other) {
    if (cleaningTool) cleaningTool->TryCollectTrash(&other);
}

}  // namespace salita
