#pragma once

#include "Engine/Component.h"

namespace salita {

class PuzzleManager;

/// The far bank. Dude reaching it counts as a crossing, and so does any bird.
class RiverGoalZone : public Component {
public:
    Ref<PuzzleManager> puzzleManager;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Puts Dude back on the bank when he falls in.
class RiverRespawnZone : public Component {
public:
    Ref<Object> respawnPoint;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Deep water that drowns Dude, until the right potion removes it.
class WaterHazard : public Component {
public:
    Ref<Object> gameOverPanel;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace salita
