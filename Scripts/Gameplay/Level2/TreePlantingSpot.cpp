/*
 * Takes one spot through its stages, each step started by a button. CanWorkOn is the common gate:
 * it decides which button shows and is asked again on the press. An accepted press starts a
 * routine that blocks further steps, plays the sound, waits, and then moves the stage on. The
 * colliders kept by the trigger callbacks tell who is standing here.
 */
#include "Gameplay/Level2/TreePlantingSpot.h"

#include <algorithm>

#include "Audio/AudioSource.h"
#include "Core/Log.h"
#include "Gameplay/Items/PanungkitTool.h"
#include "Gameplay/Level2/WaterToolVisual.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Physics/Collider.h"

namespace salita {
namespace {

using enum TreePlantingSpot::PlantingStage;

// Indexed by stage. Completed has no entry, so CanWorkOn must not be asked about it.
constexpr HeldToolType ToolForStage[] = {HeldToolType::Shovel, HeldToolType::TreeSeed, HeldToolType::Water};

// A request of 1.5 seconds for a clip of 1.2 gives 1.2, and a request of 0 gives 1.2 as well.
// Without a clip the request itself counts, but not below 0.
float GetEffectiveSoundDuration(const Sound& clip, float requestedDuration) {
    if (!clip) return std::max(requestedDuration, 0.0f);
    return requestedDuration <= 0 ? clip.Length() : std::min(requestedDuration, clip.Length());
}

}  // namespace

void TreePlantingSpot::OnStart() {
    RefreshSprites();
    RefreshButtons();
}

void TreePlantingSpot::OnDisable() {
    // An action cut off by disabling wouldn't reach the line that clears this flag, and CanWorkOn
    // would then refuse every later press.
    isProcessingAction = false;
    soundPlayback.Stop();
    if (actionAudioSource) actionAudioSource->Stop();
}

void TreePlantingSpot::OnTriggerEnter(Collider& other) {
    // A tool that he lets go of here stays in the area, but no longer stands for him.
    std::erase(playerShapes, &other);
    // Stays come through here too; erasing first keeps each collider in the list at most once.
    if (other.GetInParents<PlayerPickup>()) playerShapes.emplace_back(other);
    RefreshButtons();
}

void TreePlantingSpot::OnTriggerExit(Collider& other) {
    std::erase(playerShapes, &other);
    RefreshButtons();
}

// Looks up the owner afresh on each call, so a shape that is gone or no longer belongs to a player
// is passed over.
PlayerPickup* TreePlantingSpot::NearbyPlayer() const {
    for (const Collider* shape : playerShapes) {
        if (auto* hands = shape ? shape->GetInParents<PlayerPickup>() : nullptr) return hands;
    }
    return nullptr;
}

bool TreePlantingSpot::CanWorkOn(PlantingStage stage) const {
    if (isProcessingAction || currentStage != stage) return false;
    const PlayerPickup* hands = NearbyPlayer();
    return hands && hands->IsHoldingToolType(ToolForStage[static_cast<int>(stage)]);
}

void TreePlantingSpot::OnShovelButtonPressed() {
    if (!CanWorkOn(WaitingForShovel)) return;
    StartRoutine(CompleteActionAfterDelay(PitDug, shovelSpriteDelay, shovelSound, shovelSoundDuration,
                                          "The planting pit was dug."));
}

void TreePlantingSpot::OnPutSeedButtonPressed() {
    // The order matters: the seed is consumed only once the stage and the tool have been accepted.
    // CanWorkOn also guarantees the player that is dereferenced here.
    if (!CanWorkOn(PitDug) || !NearbyPlayer()->ConsumeHeldTool(HeldToolType::TreeSeed)) return;
    StartRoutine(CompleteActionAfterDelay(SeedPlaced, seedSpriteDelay, seedSound, seedSoundDuration,
                                          "The tree seed was planted."));
}

void TreePlantingSpot::OnWaterButtonPressed() {
    if (!CanWorkOn(SeedPlaced)) return;
    const PanungkitTool& can = *NearbyPlayer()->GetHeldTool(HeldToolType::Water);
    if (auto* visual = can.GetInChildren<WaterToolVisual>()) {
        // The same length as the sound gets, so the pouring picture and the sound end together.
        visual->PlayPouringVisual(GetEffectiveSoundDuration(waterSound, waterSoundDuration));
    } else {
        Log::Warning("WaterToolVisual was not found on {}.", can.Name());
    }
    StartRoutine(CompleteActionAfterDelay(Completed, waterSpriteDelay, waterSound, waterSoundDuration,
                                          Name() + " planting completed."));
}

// The sound and the message are taken by value because the routine outlives the call that starts
// it; a reference to the caller's temporary string would dangle after the wait.
Routine TreePlantingSpot::CompleteActionAfterDelay(PlantingStage nextStage, float spriteDelay, Sound actionSound,
                                                   float soundDuration, std::string logMessage) {
    isProcessingAction = true;
    RefreshButtons();
    // The sound has a routine of its own, so a 1.5 second sound doesn't hold up a picture due
    // after 0.7.
    if (actionAudioSource && actionSound) {
        soundPlayback.Stop();  // or the end of the last sound would cut this one short
        soundPlayback = StartRoutine(PlaySoundForDuration(actionSound, soundDuration));
    }
    if (spriteDelay > 0) co_await RealSeconds(spriteDelay);

    // Cleared before the buttons are refreshed, because CanWorkOn hides them all while it is set.
    isProcessingAction = false;
    currentStage = nextStage;
    RefreshSprites();
    RefreshButtons();
    Log::Info("{}", logMessage);
}

Routine TreePlantingSpot::PlaySoundForDuration(Sound clip, float requestedDuration) {
    actionAudioSource->Stop();
    actionAudioSource->clip = clip;
    actionAudioSource->Play();
    co_await RealSeconds(GetEffectiveSoundDuration(clip, requestedDuration));
    // The source may have been destroyed during the wait.
    if (!actionAudioSource) co_return;
    actionAudioSource->Stop();
    actionAudioSource->clip = {};
}

void TreePlantingSpot::RefreshSprites() {
    SetShown(plantingMark, currentStage == WaitingForShovel);
    SetShown(dugPitSprite, currentStage == PitDug);
    SetShown(seededSoilSprite, currentStage == SeedPlaced);
    SetShown(saplingSprite, currentStage == Completed);
}

// Each button asks about a different stage, so at most one is shown, and none during an action.
void TreePlantingSpot::RefreshButtons() {
    SetShown(shovelButton, CanWorkOn(WaitingForShovel));
    SetShown(putSeedButton, CanWorkOn(PitDug));
    SetShown(waterButton, CanWorkOn(SeedPlaced));
}

}  // namespace salita
