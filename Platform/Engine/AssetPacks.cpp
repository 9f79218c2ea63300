#include "Engine/AssetPacks.h"

namespace salita::AssetPacks {

bool AreReadyFor(std::string_view /*scene*/, float /*screenScale*/) {
    return true;
}

bool Fetch(std::string_view /*asset*/) {
    return true;
}

}  // namespace salita::AssetPacks
