#pragma once

#include <string_view>

/// Which lore cards the active student has unlocked: a flag per student and card, kept on this device only.
/// Card ids are compared without regard to case or surrounding space. Without a student or an id the answer is false.
namespace salita::StudentLoreCardProgress {

bool HasActiveStudent();
bool HasUnlockedCard(std::string_view cardId);

/// True once the flag is stored.
bool UnlockCard(std::string_view cardId);
bool LockCardForTesting(std::string_view cardId);

}  // namespace salita::StudentLoreCardProgress
