#pragma once

#include "Core/Log.h"
#include "Ui/Label.h"

namespace salita {

/// Base of the screens that tell what is going on in one line of text.
class MessageScreen : public Component {
public:
    Ref<Label> messageText;

protected:
    static constexpr char NoActiveStudentMessage[] = "No active student found.";

    void OnStart() override { SetText(messageText, ""); }

    void ShowMessage(const std::string& message) const { ShowAndLog(messageText, message); }

    static void ShowAndLog(Label* label, const std::string& message) {
        SetText(label, message);
        if (!message.empty()) Log::Info("{}", message);
    }
};

}  // namespace salita
