#pragma once

#include "Engine/Component.h"

namespace salita {

class PuzzleManager;

/// The area around Aling Linda in which Dude hands her the laundry, once he has it all.
class AlingLindaReceiver : public Component {
public:
    Ref<PuzzleManager> puzzleManager;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
};

}  // namespace salita
