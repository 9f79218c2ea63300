#pragma once

#include <map>

#include "Engine/Component.h"

namespace salita {

enum class QuizState { NotCreated, Locked, Open, Taken };

/// Gives a quiz's button the picture and the colour of its state, for a child who does not read the label.
class QuizButtonLook : public Component {
public:
    struct Look {
        Ref<Object> picture;
        Color color;
    };

    std::map<QuizState, Look> looks;

    void ShowState(QuizState state) const;
};

}  // namespace salita
