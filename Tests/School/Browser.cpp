#include "School/Browser.h"

#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace salita {

using nlohmann::json;

namespace {

/// What Chromium's list of trusted keys names a certificate by: the SHA-256 of its public key, in base64.
std::string KeyHash(const std::string& certificate) {
    ChildProcess hash({"sh", "-c",
                       "openssl x509 -pubkey -noout -in \"$0\" | openssl pkey -pubin -outform der | "
                       "openssl dgst -sha256 -binary | base64",
                       certificate});
    if (hash.Wait() != 0) throw std::runtime_error("cannot read " + certificate + ": " + hash.Errors());
    auto text = hash.Output();
    text.erase(text.find_last_not_of('\n') + 1);
    return text;
}

}  // namespace

Browser::Browser(const std::string& address, const BrowserSettings& settings) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("socketpair failed");
    socket = ends[0];
    std::vector<std::string> command{CHROMIUM,
                                     "--headless",
                                     "--disable-gpu",
                                     "--enable-unsafe-swiftshader",  // WebGL in software, as the tests draw
                                     "--disable-dev-shm-usage",
                                     "--disable-background-networking",
                                     "--no-proxy-server",
                                     "--remote-debugging-pipe",
                                     "--user-data-dir=" + profile.Path().string()};
    if (geteuid() == 0) command.emplace_back("--no-sandbox");  // Chromium refuses root otherwise
    if (!settings.trustedCertificate.empty()) {
        command.push_back("--ignore-certificate-errors-spki-list=" + KeyHash(settings.trustedCertificate));
    }
    chromium = std::make_unique<ChildProcess>(command, ChildSettings{.descriptors = {{3, ends[1]}, {4, ends[1]}}});
    close(ends[1]);

    const json page = Call("Target.createTarget", {{"url", "about:blank"}})["targetId"];
    session = Call("Target.attachToTarget", {{"targetId", page}, {"flatten", true}})["sessionId"];
    Call("Emulation.setDeviceMetricsOverride", {{"width", settings.width},
                                                {"height", settings.height},
                                                {"deviceScaleFactor", settings.pixelRatio},
                                                {"mobile", settings.isMobile}});
    Call("Emulation.setTouchEmulationEnabled", {{"enabled", true}, {"maxTouchPoints", 5}});
    if (!settings.everyPage.empty()) {
        Call("Page.enable");
        Call("Page.addScriptToEvaluateOnNewDocument", {{"source", settings.everyPage}});
    }
    Call("Page.navigate", {{"url", address}});
    WaitForPage();
}

void Browser::WaitForPage() {
    WaitUntil("the page", "document.title != '' && document.readyState == 'complete'");
}

Browser::~Browser() {
    close(socket);  // Chromium then quits
    chromium->Wait();
}

json Browser::Evaluate(const std::string& script) {
    return Call("Runtime.evaluate", {{"expression", script}, {"awaitPromise", true}})["result"]["value"];
}

void Browser::WaitUntil(const std::string& what, const std::string& script) {
    WaitFor(what, [&] {
        try {
            return Evaluate(script) == true;
        } catch (const std::runtime_error&) {
            return false;  // the page is between two documents
        }
    });
}

void Browser::Touch(double x, double y) {
    finger = {{"x", x}, {"y", y}, {"id", 1}};
    Call("Input.dispatchTouchEvent", {{"type", "touchStart"}, {"touchPoints", json::array({finger})}});
}

void Browser::TouchMove(double x, double y) {
    finger["x"] = x;
    finger["y"] = y;
    Call("Input.dispatchTouchEvent", {{"type", "touchMove"}, {"touchPoints", json::array({finger})}});
}

void Browser::Lift() {
    Call("Input.dispatchTouchEvent", {{"type", "touchEnd"}, {"touchPoints", json::array()}});
}

void Browser::SendText(const std::string& text, const std::vector<std::string>& composing) {
    for (const auto& part : composing) {
        const auto length = std::count_if(part.begin(), part.end(), [](char c) { return (c & 0xC0) != 0x80; });
        Call("Input.imeSetComposition", {{"text", part}, {"selectionStart", length}, {"selectionEnd", length}});
    }
    Call("Input.insertText", {{"text", text}});
}

void Browser::Compose(const std::string& text) {
    const auto length = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    Call("Input.imeSetComposition", {{"text", text}, {"selectionStart", length}, {"selectionEnd", length}});
}

void Browser::Reload() {
    Evaluate("window.isBeforeReload = true");  // the old page may still be complete for a moment
    Call("Page.reload", {{"ignoreCache", false}});
    WaitUntil("the page again", "!window.isBeforeReload && document.title != '' && document.readyState == 'complete'");
}

void Browser::AllowDownloads(const std::filesystem::path& folder) {
    Call("Page.setDownloadBehavior", {{"behavior", "allow"}, {"downloadPath", folder.string()}});
}

void Browser::Type(const std::string& label, const std::string& text) {
    Evaluate(fmt::format(
        "{{ const input = [...document.querySelectorAll('label')].find((l) => l.innerText.startsWith({})).control;"
        "input.focus(); input.select(); }}",
        json(label).dump()));
    Call("Input.insertText", {{"text", text}});
}

void Browser::PressEnter() {
    Call("Input.dispatchKeyEvent", {{"type", "keyDown"}, {"key", "Enter"}, {"text", "\r"}});
    Call("Input.dispatchKeyEvent", {{"type", "keyUp"}, {"key", "Enter"}});
}

void Browser::WaitForText(const std::string& text) {
    WaitUntil(text, fmt::format("document.body.innerText.includes({})", json(text).dump()));
}

void Browser::SaveScreenshot(const std::filesystem::path& file) {
    Evaluate("document.fonts.ready");
    ChildProcess decoder({"base64", "--decode"}, {.input = Call("Page.captureScreenshot")["data"]});
    decoder.Wait();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << decoder.Output();
}

json Browser::Call(const std::string& method, const json& parameters) {
    json call{{"id", ++lastCall}, {"method", method}, {"params", parameters}};
    if (!session.empty()) call["sessionId"] = session;
    const auto text = call.dump();
    send(socket, text.c_str(), text.size() + 1, MSG_NOSIGNAL);

    json reply;
    while (reply["id"] != lastCall) reply = ReadMessage();
    if (reply.contains("error")) throw std::runtime_error(method + ": " + reply["error"].dump());
    return reply["result"];
}

/// Messages end with a zero byte.
json Browser::ReadMessage() {
    while (unread.find('\0') == unread.npos) {
        char bytes[65536];
        const auto count = recv(socket, bytes, sizeof bytes, 0);
        if (count <= 0) throw std::runtime_error("Chromium ended: " + chromium->Errors());
        unread.append(bytes, count);
    }
    const std::string message = unread.c_str();
    unread.erase(0, message.size() + 1);
    return json::parse(message);
}

}  // namespace salita
