#pragma once

#include <string>

struct SDL_Rect;

namespace salita {

class Input;

/// What a window asks of the system beyond SDL, which differs between a desktop and a browser.
namespace WindowSystem {

/// Before the display is set up.
void ChooseDriver();

/// The system's keyboard types into the game while a text input has the focus at `area`, in the window's units; it
/// is asked for each frame. An on-screen keyboard opens for it, and a secret is a password.
void StartTyping(const SDL_Rect& area, bool isSecret);
void StopTyping();

/// Posts what was typed since the last frame that SDL does not pass on.
void PostTyping(Input& input);

void OpenInBrowser(const std::string& address);

}  // namespace WindowSystem
}  // namespace salita
