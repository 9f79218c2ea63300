/*
 * Turns a typed phrase into objects in the scene. ParseSpawnRequest reduces the English or
 * Filipino words to table keys, GetPrefabByKey finds the template for the thing, and SpawnObjects
 * makes, sizes, tints and registers the copies. A phrase without a known thing, or with one that
 * this scene has no template for, ends in the question mark. Registered objects sit oldest first
 * in currentSpawnedObjects, which enforces the cap and is emptied on a respawn.
 */
#include "Gameplay/Puzzle/PuzzleManager.h"

#include <algorithm>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Scene.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Gameplay/Player/PlayerThoughtBubble.h"
#include "Graphics/SpriteRenderer.h"
#include "Shell/AudioManager.h"
#include "Ui/TextInput.h"

namespace salita {
namespace {

constexpr float CopySpacing = 1.2f;

/// One thing that words can say, and the words for it.
template <class T>
struct Meaning {
    // Sizes, colours and things are stored in a request by key and looked up again through words,
    // so the key must also stand among the words.
    std::string_view key;
    T value;
    std::vector<std::string_view> words;
};

const Meaning<int> Counts[] = {
    {"one", 1, {"one", "isa", "isang"}},
    {"two", 2, {"two", "dalawa", "dalawang"}},
    {"three", 3, {"three", "tatlo", "tatlong"}},
};

const Meaning<float> Sizes[] = {
    {"big", 1.5f, {"big", "malaki", "malaking", "giant", "huge"}},
    {"small", 0.7f, {"small", "maliit", "tiny", "little"}},
};

const Meaning<Color> Colors[] = {
    {"red", {1, 0, 0}, {"red", "pula"}},
    {"blue", {0, 0, 1}, {"blue", "asul"}},
    {"yellow", {1, 235.0f / 255, 4.0f / 255}, {"yellow", "dilaw"}},
    {"green", {0, 1, 0}, {"green", "berde"}},
    {"white", {1, 1, 1}, {"white", "puti"}},
    {"black", {0, 0, 0}, {"black", "itim"}},
    {"orange", {1, 0.5f, 0}, {"orange", "kahel"}},
    {"purple", {0.5f, 0, 1}, {"purple", "violet", "lila"}},
    {"pink", {1, 0.4f, 0.7f}, {"pink", "rosas"}},
    {"brown", {0.55f, 0.27f, 0.07f}, {"brown", "kayumanggi"}},
};

// Pointers to members let one constant table serve any manager; the template is read from the
// manager at the time of the lookup.
const Meaning<Template PuzzleManager::*> Things[] = {
    {"panungkit", &PuzzleManager::panungkitPrefab, {"panungkit", "sungkit"}},
    {"stick", &PuzzleManager::stickPrefab, {"stick", "sticks", "patpat", "kahoy"}},
    {"trampoline", &PuzzleManager::trampolinePrefab, {"trampoline", "trampolin"}},
    {"wings", &PuzzleManager::wingsPrefab, {"wings", "wing", "pakpak"}},
    {"bird", &PuzzleManager::birdPrefab, {"bird", "birds", "ibon"}},
    {"bridge", &PuzzleManager::bridgePrefab, {"bridge", "bridges", "tulay"}},
    {"garlic", &PuzzleManager::garlicPrefab, {"garlic", "bawang"}},
    {"holywater", &PuzzleManager::holyWaterPrefab, {"holywater", "holy", "water"}},
    {"stairs", &PuzzleManager::stairsPrefab, {"stairs", "stair", "hagdan", "hagdanan"}},
    {"tirador", &PuzzleManager::tiradorPrefab, {"tirador", "slingshot"}},
    {"gunting", &PuzzleManager::guntingPrefab, {"gunting", "scissors"}},
    {"susi", &PuzzleManager::susiPrefab, {"susi", "key"}},
    {"sibat", &PuzzleManager::spearPrefab, {"sibat", "spear"}},
};

/// Names of several words, none of which says it alone. Others need no row: the words that mean nothing are skipped.
constexpr std::pair<std::string_view, std::string_view> Phrases[] = {{" banal na tubig ", " holywater "}};

// Returns the first row that lists the exact word, or null. The row belongs to a constant table,
// so the pointer stays valid. Words must come in lower case, as the tables are.
template <class T, std::size_t Count>
const Meaning<T>* Lookup(const Meaning<T> (&table)[Count], std::string_view word) {
    for (const auto& meaning : table) {
        if (std::count(meaning.words.begin(), meaning.words.end(), word) > 0) return &meaning;
    }
    return nullptr;
}

void ApplySize(Object& obj, std::string_view size) {
    // Scales relative to the template: "big" turns a scale of 2 into 3. An empty size matches no
    // row and changes nothing.
    if (const auto* meaning = Lookup(Sizes, size)) obj.local.scale = obj.local.scale * meaning->value;
}

void ApplyColor(const Object& obj, std::string_view colorName) {
    const auto* meaning = Lookup(Colors, colorName);
    if (!meaning) return;
    for (auto* sprite : obj.GetAllInChildren<SpriteRenderer>(Search::Everything)) sprite->color = meaning->value;
}

}  // namespace

PuzzleManager::SpawnRequest PuzzleManager::ParseSpawnRequest(std::string_view input) {
    // A space on both sides of every word lets Phrases match whole words, even at the start or
    // end. "Dalawang malaking banal na tubig" becomes " dalawang malaking holywater ", which gives
    // quantity 2, size "big" and key "holywater".
    std::string phrase = " ";
    for (const std::string& piece : Split(ToLower(input), ' ')) {
        if (!IsBlank(piece)) phrase += Trim(piece) + " ";
    }
    for (const auto& [words, word] : Phrases) phrase = ReplaceAll(phrase, words, word);

    SpawnRequest request;
    for (const std::string& word : Split(phrase, ' ')) {
        // Each word is tried against all four tables, and a later match replaces an earlier one:
        // "red blue bird" asks for a blue bird. Word order is otherwise free.
        if (const auto* count = Lookup(Counts, word)) request.quantity = count->value;
        if (const auto* size = Lookup(Sizes, word)) request.size = size->key;
        if (const auto* color = Lookup(Colors, word)) request.color = color->key;
        if (const auto* thing = Lookup(Things, word)) request.objectKey = thing->key;
    }
    return request;
}

Color PuzzleManager::TintOf(std::string_view word) {
    const auto* meaning = Lookup(Colors, word);
    return meaning ? meaning->value : Color{};
}

const Template* PuzzleManager::GetPrefabByKey(std::string_view key) const {
    const auto* thing = Lookup(Things, key);
    // An unset template counts as no match, so a scene offers only the things whose templates it
    // has.
    return thing && this->*thing->value ? &(this->*thing->value) : nullptr;
}

void PuzzleManager::TrySpawnTool(std::string_view typedWord) {
    ClosePromptPanel();
    const SpawnRequest request = ParseSpawnRequest(typedWord);
    if (const Template* prefab = GetPrefabByKey(request.objectKey)) return SpawnObjects(*prefab, request);

    if (request.objectKey.empty()) {
        Log::Info("Wrong object. Click Note and try again.");
    } else {
        Log::Info("Prefab not found for: {}", request.objectKey);
    }
    if (auto* bubble = FindFirst<PlayerThoughtBubble>()) bubble->ShowQuestionMark();
}

void PuzzleManager::SpawnObjects(const Template& prefab, const SpawnRequest& request) {
    if (!spawnPoint) return;
    for (int i = 0; i < request.quantity; ++i) {
        // Centres the row on the spawn point: two copies stand at -0.6 and 0.6, three at -1.2, 0
        // and 1.2.
        const float across = (static_cast<float>(i) - static_cast<float>(request.quantity - 1) / 2) * CopySpacing;
        Object& copy = prefab.Spawn(spawnPoint->Position() + Vec2{across, 0});
        AudioManager::PlayThrow();
        ApplySize(copy, request.size);
        ApplyColor(copy, request.color);
        // Must stay last, because with a cap of zero it destroys the copy at once.
        RegisterSpawnedObject(copy);
    }
}

void PuzzleManager::RegisterSpawnedObject(Object& spawned) {
    // Objects that are already gone must not count towards the cap, or live ones would be removed
    // too early.
    CleanupDestroyedSpawnedObjects();
    currentSpawnedObjects.emplace_back(spawned);
    // With a cap of 10, the eleventh object removes the first. A negative cap is treated as 0;
    // compared as it is, it would keep the loop going on an empty list.
    while (std::ssize(currentSpawnedObjects) > std::max(maxSpawnedObjects, 0)) {
        Object& oldest = *currentSpawnedObjects.front();
        // The player may be holding the oldest object, so his hands let go of it before it is
        // destroyed.
        if (auto* hands = FindFirst<PlayerPickup>(Search::Everything)) hands->Release(oldest);
        oldest.Destroy();
        // Only this call shortens the list, so the loop relies on a destroyed object's reference
        // being null straight away.
        CleanupDestroyedSpawnedObjects();
    }
}

void PuzzleManager::CleanupDestroyedSpawnedObjects() {
    std::erase(currentSpawnedObjects, nullptr);
}

void PuzzleManager::ClearSpawnedObjectsForRespawn() {
    // The list is swapped for an empty one first, so nothing that runs during the destruction sees
    // half-destroyed entries in it.
    for (const auto& spawned : std::exchange(currentSpawnedObjects, {})) Destroy(spawned);
    ClosePromptPanel();
}

void PuzzleManager::OnNoteButtonPressed() {
    AudioManager::PlayNote();
    OpenPromptPanel();
}

void PuzzleManager::OpenPromptPanel() {
    Show(promptPanel);
    SetText(promptInputField, "");
    if (promptInputField) promptInputField->Focus();
}

void PuzzleManager::ClosePromptPanel() {
    Hide(promptPanel);
    if (promptInputField) promptInputField->Unfocus();
}

}  // namespace salita
