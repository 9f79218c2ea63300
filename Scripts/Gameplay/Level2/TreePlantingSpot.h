#pragma once

#include <string>
#include <vector>

#include "Audio/Sound.h"
#include "Engine/Component.h"

namespace salita {

class AudioSource;
class PlayerPickup;

/// A place for one tree: dug with the shovel, given a seed, then watered. It only ever moves forward.
class TreePlantingSpot : public Component {
public:
    enum class PlantingStage { WaitingForShovel, PitDug, SeedPlaced, Completed };

    // A picture for each stage.
    Ref<Object> plantingMark;
    Ref<Object> dugPitSprite;
    Ref<Object> seededSoilSprite;
    Ref<Object> saplingSprite;

    // Each is shown while Dude stands here with the tool that the stage needs.
    Ref<Object> shovelButton;
    Ref<Object> putSeedButton;
    Ref<Object> waterButton;

    // Real seconds from a press to the next picture.
    float shovelSpriteDelay = 0.7f;
    float seedSpriteDelay = 0.7f;
    float waterSpriteDelay = 0.7f;

    Ref<AudioSource> actionAudioSource;
    Sound shovelSound;
    Sound seedSound;
    Sound waterSound;

    // Real seconds; 0 plays the whole clip.
    float shovelSoundDuration = 0.8f;
    float seedSoundDuration = 0.8f;
    float waterSoundDuration = 1.5f;

    void OnShovelButtonPressed();
    void OnPutSeedButtonPressed();
    void OnWaterButtonPressed();

    PlantingStage CurrentStage() const { return currentStage; }
    bool IsCompleted() const { return currentStage == PlantingStage::Completed; }

private:
    void OnStart() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override;

    PlayerPickup* NearbyPlayer() const;

    /// Whether the step that leaves `stage` can be taken now.
    bool CanWorkOn(PlantingStage stage) const;
    Routine CompleteActionAfterDelay(PlantingStage nextStage, float spriteDelay, Sound actionSound, float soundDuration,
                                     std::string logMessage);
    Routine PlaySoundForDuration(Sound clip, float requestedDuration);
    void RefreshSprites();
    void RefreshButtons();

    PlantingStage currentStage = PlantingStage::WaitingForShovel;
    std::vector<Ref<Collider>> playerShapes;  // in the area now: his own, and those of what he holds
    bool isProcessingAction = false;
    RoutineHandle soundPlayback;
};

}  // namespace salita
