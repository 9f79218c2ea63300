#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "School/Rig/ChildProcess.h"

namespace salita {

/// Headless Chromium with a phone's screen, steered through its debugging pipe.
class Browser {
public:
    explicit Browser(const std::string& address);
    ~Browser();

    nlohmann::json Evaluate(const std::string& script);

    /// Replaces what the input with this label holds.
    void Type(const std::string& label, const std::string& text);
    void PressEnter();
    void WaitForText(const std::string& text);
    void SaveScreenshot(const std::filesystem::path& file);

private:
    nlohmann::json Call(const std::string& method, const nlohmann::json& parameters = nlohmann::json::object());
    nlohmann::json ReadMessage();

    TemporaryFolder profile;
    std::unique_ptr<ChildProcess> chromium;
    int socket = -1;
    int lastCall = 0;
    std::string session;
    std::string unread;
};

}  // namespace salita
