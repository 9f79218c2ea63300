#include "Graphics/WindowSystem.h"

#include "Graphics/Sdl.h"

namespace salita::WindowSystem {

void ChooseDriver() {
    // Left to itself, SDL would fall back on a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
}

void StartTyping(const SDL_Rect& area, bool) {
    SDL_SetTextInputRect(&area);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void StopTyping() {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
}

void PostTyping(Input&) {}

void OpenInBrowser(const std::string& address) {
    SDL_OpenURL(address.c_str());
}

}  // namespace salita::WindowSystem
