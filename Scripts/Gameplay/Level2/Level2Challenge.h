#pragma once

#include <string>

#include "Engine/Component.h"

namespace salita {

class Label;

/// What level 2's three challenges share: each watches its goal, opens a panel once when it is met, and has a coin to
/// pay.
class Level2Challenge : public Component {
public:
    Ref<Object> successPanel;
    int rewardId;
    int rewardCoins = 1;
    Ref<Label> coinIndicatorText;

protected:
    explicit Level2Challenge(int defaultRewardId) : rewardId(defaultRewardId) {}

    void OnStart() override;
    virtual bool IsGoalMet() = 0;
    virtual void Complete() = 0;

    bool IsComplete() const { return completionTriggered; }
    void RefreshCoinIndicator() const;

    /// Says what comes next.
    static void ShowPrompt(Object* panel, Label* label, const std::string& message);

private:
    void OnFrame() override;

    bool completionTriggered = false;
};

}  // namespace salita
