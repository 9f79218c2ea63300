#pragma once

#include <string>

#include "Graphics/Sprite.h"

namespace salita {

/// The card of one creature of folklore. Cards outlive every scene, so components point to them.
struct LoreCardData {
    std::string cardId;  // unique and in lower case, such as "manananggal"
    std::string creatureName;
    std::string subtitle;
    std::string description;
    Sprite frontImage;
    Sprite backImage;  // the information side
};

}  // namespace salita
