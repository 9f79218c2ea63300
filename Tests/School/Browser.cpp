#include "School/Browser.h"

#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

namespace salita {

using nlohmann::json;

Browser::Browser(const std::string& address) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("socketpair failed");
    socket = ends[0];
    std::vector<std::string> command{CHROMIUM,
                                     "--headless",
                                     "--disable-gpu",
                                     "--disable-dev-shm-usage",
                                     "--disable-background-networking",
                                     "--no-proxy-server",
                                     "--remote-debugging-pipe",
                                     "--user-data-dir=" + profile.Path().string()};
    if (geteuid() == 0) command.emplace_back("--no-sandbox");  // Chromium refuses root otherwise
    chromium = std::make_unique<ChildProcess>(command, ChildSettings{.descriptors = {{3, ends[1]}, {4, ends[1]}}});
    close(ends[1]);

    const json page = Call("Target.createTarget", {{"url", "about:blank"}})["targetId"];
    session = Call("Target.attachToTarget", {{"targetId", page}, {"flatten", true}})["sessionId"];
    Call("Emulation.setDeviceMetricsOverride",
         {{"width", 360}, {"height", 740}, {"deviceScaleFactor", 2}, {"mobile", true}});
    Call("Page.navigate", {{"url", address}});
    WaitFor("the page", [&] { return Evaluate("document.title != '' && document.readyState == 'complete'") == true; });
}

Browser::~Browser() {
    close(socket);  // Chromium then quits
    chromium->Wait();
}

json Browser::Evaluate(const std::string& script) {
    return Call("Runtime.evaluate", {{"expression", script}, {"awaitPromise", true}})["result"]["value"];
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
    const auto isShown = fmt::format("document.body.innerText.includes({})", json(text).dump());
    WaitFor(text, [&] { return Evaluate(isShown) == true; });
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
