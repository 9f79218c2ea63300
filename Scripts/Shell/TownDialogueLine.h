#pragma once

#include <string>

namespace salita {

enum class TownSpeaker { Lolo, Dude, Nuno };

/// One line of a conversation.
struct TownDialogueLine {
    TownSpeaker speaker = TownSpeaker::Lolo;
    std::string message;
};

}  // namespace salita
