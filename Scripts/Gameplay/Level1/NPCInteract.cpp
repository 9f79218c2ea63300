/*
 * Starts the dialogue when a press lands on this object.
 */
#include "Gameplay/Level1/NPCInteract.h"

#include "Core/Log.h"
#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Gameplay/Puzzle/TouchDragSpawnedObject.h"
#include "Graphics/Camera.h"
#include "Input/Input.h"
#include "Physics/Physics.h"

namespace salita {

void NPCInteract::OnFrame() {
    const Pointer* pointer = Input::Current().PrimaryPointer();
    if (!pointer || !pointer->wasPressed || !mainCamera) return;

    bool isOnHer = false;
    for (const Collider* collider : Physics::OverlapPoint(mainCamera->ScreenToWorld(pointer->position))) {
        // A loose draggable under the pointer wins over her, so picking it up starts no talk. The
        // loop has to see every collider, as the draggable may be listed after her.
        if (collider->Get<TouchDragSpawnedObject>() && !collider->Owner().Parent()) return;
        isOnHer = isOnHer || &collider->Owner() == &Owner();
    }
    if (!isOnHer) return;
    Log::Info("Aling Linda clicked/tapped");
    if (puzzleManager) puzzleManager->StartDialogue();
}

}  // namespace salita
