#pragma once

#include <map>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Template.h"

namespace salita {

/// The word box's second vocabulary: six tools, each typed as a whole phrase, and at most one of each at a time.
class Level2ToolSpawner : public Component {
public:
    Template walisDustpanPrefab;
    Template shovelPrefab;
    Template treeSeedPrefab;
    Template waterPrefab;
    Template jarPrefab;
    Template axePrefab;
    Ref<Object> spawnPoint;

    /// Whether the phrase names one of the tools, even if none was made.
    bool TrySpawnTool(std::string_view typedWord);

    /// Removes every tool, after the dustpan has put its trash back.
    void ResetSpawnedToolForRespawn();

private:
    void Spawn(const Template& prefab, std::string_view displayName);

    std::map<std::string_view, Ref<Object>> spawnedTools;  // by display name
};

}  // namespace salita
