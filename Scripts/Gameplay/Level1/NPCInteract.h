#pragma once

#include "Engine/Component.h"

namespace salita {

class Camera;
class PuzzleManager;

/// Opens Aling Linda's dialogue when she is tapped, unless a button or a typed thing in front of her took the tap.
class NPCInteract : public Component {
public:
    Ref<PuzzleManager> puzzleManager;
    Ref<Camera> mainCamera;

private:
    void OnFrame() override;
};

}  // namespace salita
