#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "School/Rig/ChildProcess.h"

namespace salita {

struct BrowserSettings {
    int width = 360;  // CSS pixels
    int height = 740;
    double pixelRatio = 2;
    bool isMobile = true;

    /// A school's own certificate, as PEM, which this browser trusts as if an authority had signed it.
    std::string trustedCertificate;

    /// Runs in each page before the page's own scripts.
    std::string everyPage;
};

/// Headless Chromium with a phone's screen unless told otherwise, steered through its debugging pipe.
class Browser {
public:
    explicit Browser(const std::string& address, const BrowserSettings& settings = {});
    ~Browser();

    nlohmann::json Evaluate(const std::string& script);

    /// Waits for a script to give true.
    void WaitUntil(const std::string& what, const std::string& script);

    /// Replaces what the input with this label holds.
    void Type(const std::string& label, const std::string& text);
    void PressEnter();
    void WaitForText(const std::string& text);
    void SaveScreenshot(const std::filesystem::path& file);

    // A finger, at points of the page in CSS pixels.
    void Touch(double x, double y);
    void TouchMove(double x, double y);
    void Lift();

    /// What an on-screen keyboard sends: `composing` as a composition first, when given (such as "n" and then "ñ"
    /// from a long press), then `text` as committed.
    void SendText(const std::string& text, const std::vector<std::string>& composing = {});

    /// A word that an on-screen keyboard still puts together, shown in the field but left uncommitted, as a keyboard
    /// holds it until a space or a suggestion.
    void Compose(const std::string& text);

    void Reload();

    /// Files that the page downloads go into `folder`.
    void AllowDownloads(const std::filesystem::path& folder);

private:
    nlohmann::json Call(const std::string& method, const nlohmann::json& parameters = nlohmann::json::object());
    nlohmann::json ReadMessage();
    void WaitForPage();

    TemporaryFolder profile;
    std::unique_ptr<ChildProcess> chromium;
    int socket = -1;
    int lastCall = 0;
    std::string session;
    std::string unread;
    nlohmann::json finger;
};

}  // namespace salita
