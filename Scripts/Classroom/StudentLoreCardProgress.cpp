/*
 * Keeps each unlocked card as a preference with the value 1, under a key made from the active
 * student and the card id. Reading, unlocking and locking all get their key from
 * TryGetProgressKey, so they agree on it, and all return false when it yields none.
 */
#include "Classroom/StudentLoreCardProgress.h"

#include "Core/Log.h"
#include "Core/Text.h"
#include "Storage/Preferences.h"
#include "StudentSystem/StudentAccountDatabase.h"

namespace salita::StudentLoreCardProgress {
namespace {

constexpr std::string_view KeyPrefix = "LoreCardUnlocked";

// Inner spaces become underscores, so " Moon Bear " and "moon_bear" share one flag.
std::string NormalizeCardId(std::string_view cardId) {
    return ReplaceAll(ToLower(Trim(cardId)), " ", "_");
}

std::optional<std::string> TryGetProgressKey(std::string_view cardId) {
    if (!HasActiveStudent()) {
        Log::Warning("No active student was found for Lore Card progress.");
        return std::nullopt;
    }
    if (IsBlank(cardId)) {
        Log::Warning("Lore Card ID is empty.");
        return std::nullopt;
    }
    const std::string studentId = Trim(StudentAccountDatabase::GetActiveStudentId());
    // Student "s1" and card "Moon Bear" give "LoreCardUnlocked_s1_moon_bear". Flags already stored
    // are found only as long as this format and the normalising stay the same.
    return fmt::format("{}_{}_{}", KeyPrefix, studentId, NormalizeCardId(cardId));
}

}  // namespace

bool HasActiveStudent() {
    return !IsBlank(StudentAccountDatabase::GetActiveStudentId());
}

bool HasUnlockedCard(std::string_view cardId) {
    const auto progressKey = TryGetProgressKey(cardId);
    return progressKey && Preferences::Current().GetInt(*progressKey) == 1;
}

bool UnlockCard(std::string_view cardId) {
    const auto progressKey = TryGetProgressKey(cardId);
    if (!progressKey) {
        Log::Warning("Lore Card could not be unlocked because there is no active student.");
        return false;
    }
    Preferences::Current().SetInt(*progressKey, 1);
    if (!Preferences::Current().Save()) return false;
    Log::Info("Lore Card unlocked for student: {}", *progressKey);
    return true;
}

bool LockCardForTesting(std::string_view cardId) {
    const auto progressKey = TryGetProgressKey(cardId);
    if (!progressKey) return false;
    Preferences::Current().DeleteKey(*progressKey);
    Preferences::Current().Save();
    Log::Info("Lore Card locked for testing: {}", *progressKey);
    return true;
}

}  // namespace salita::StudentLoreCardProgress
