#pragma once

#include <memory>
#include <string>

#include "Graphics/Sprite.h"

namespace salita {

class Input;
class Painter;
class Screen;

/// The game's window: its picture goes out here, and touches, keys and typed text come in.
class Window {
public:
    /// What every window stands on, which takes a while to set up. It sets up quicker before the program starts any
    /// thread: in a process with two, every character that it reads from its files costs a lock.
    class Display {
    public:
        /// Throws when there is no display.
        Display();
        ~Display();

        Display(const Display&) = delete;
        Display& operator=(const Display&) = delete;
    };

    struct Options {
        std::string title;
        Vec2 size{1280, 720};
        bool fullscreen = false;
        bool waitsForDisplay = true;  // paces frames by the display's rate
    };

    /// Throws when there is no display.
    explicit Window(const Options& options);
    ~Window();

    void SetIcon(Sprite icon);

    /// Passes on what has happened since the last call. Returns false once the player has closed the window.
    bool Poll(Screen& screen, Input& input);

    Painter& GetPainter();
    void Present();

    static void OpenInBrowser(const std::string& address);

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace salita
