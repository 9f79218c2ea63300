#include <array>
#include <optional>
#include <string_view>

#include "Graphics/Sdl.h"
#include "Graphics/WindowSystem.h"
#include "Input/Input.h"

// WindowSystemBrowser.js
extern "C" {
void salita_start_typing(int x, int y, int width, int height, bool isSecret);
void salita_stop_typing();
int salita_take_typed(char* text, int size);
void salita_open_address(const char* address);
}

namespace salita::WindowSystem {
namespace {

// What salita_take_typed returns: the kinds of what the page's text box received.
enum Typed { Nothing, Text, Composing, KeyDown, KeyUp };

std::optional<Key> KeyNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Key>, 9> Keys{{
        {"Enter", Key::Enter},
        {"Backspace", Key::Backspace},
        {"Delete", Key::Delete},
        {"Tab", Key::Tab},
        {"BackTab", Key::BackTab},
        {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right},
        {"Home", Key::Home},
        {"End", Key::End},
    }};
    for (const auto& [each, key] : Keys) {
        if (each == name) return key;
    }
    return std::nullopt;
}

}  // namespace

// A page has one kind of display.
void ChooseDriver() {}

// SDL's driver reads text only from key events, which an on-screen keyboard or an input method does not send: a
// hidden text box in the page takes the focus, and with it every key and letter, while the game types.
void StartTyping(const SDL_Rect& area, bool isSecret) {
    salita_start_typing(area.x, area.y, area.w, area.h, isSecret);
}

void StopTyping() {
    salita_stop_typing();
}

void PostTyping(Input& input) {
    char text[256];
    for (int kind; (kind = salita_take_typed(text, sizeof text)) != Nothing;) {
        if (kind == Text || kind == Composing) {
            input.Post(Input::TextEvent{text, kind == Composing});
        } else if (const auto key = KeyNamed(text)) {
            input.Post(Input::KeyEvent{*key, kind == KeyDown});
        }
    }
}

void OpenInBrowser(const std::string& address) {
    salita_open_address(address.c_str());
}

}  // namespace salita::WindowSystem
