#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Core/Service.h"
#include "Engine/Math.h"

namespace salita {

enum class Key { A, D, W, S, Left, Right, Up, Down, Space, Enter, Tab, BackTab, Backspace, Delete, Home, End, Count };

/// A finger, or the mouse while its left button is down. Positions are in canvas pixels.
struct Pointer {
    std::int64_t id = 0;
    Vec2 position;
    Vec2 start;
    Vec2 movement;  // since the last frame
    bool isTouch = true;
    bool wasPressed = false;   // in this frame
    bool wasReleased = false;  // in this frame; the pointer is gone in the next
    bool wasLost = false;      // released by the system, not lifted by the player
    bool isOnInterface = false;
};

/// The keys and pointers of this frame. A window or a playtest posts events; they take effect when a frame begins.
class Input : public Service<Input> {
public:
    struct PointerEvent {
        enum class Phase { Down, Move, Up } phase;
        std::int64_t id;
        Vec2 position;
        bool isTouch = true;
    };
    struct KeyEvent {
        Key key;
        bool isDown;
        bool isRepeat = false;
    };
    struct TextEvent {
        std::string text;
        bool isComposing = false;  // a letter still being put together, replaced by the next text
    };
    struct WheelEvent {
        Vec2 position;
        Vec2 notches;
    };
    struct FocusLost {};
    using Event = std::variant<PointerEvent, KeyEvent, TextEvent, WheelEvent, FocusLost>;
    using Keystroke = std::variant<Key, TextEvent>;

    /// Set while a text input has the focus. It then takes the keys, and the system is told where it is.
    std::optional<Rect> typingArea;
    bool isTypingSecret = false;  // a password, which an on-screen keyboard must neither suggest nor learn

    void Post(Event event) { posted.push_back(std::move(event)); }
    void BeginFrame();

    bool IsHeld(Key key) const { return !typingArea && (held[Index(key)] || WasPressed(key)); }
    bool WasPressed(Key key) const { return !typingArea && pressed[Index(key)]; }

    /// The oldest touch or click that did not land on a button or a panel.
    const Pointer* PrimaryPointer() const;

    /// Every finger on the screen, wherever it landed.
    std::vector<Pointer> Touches() const;

    std::vector<Pointer>& Pointers() { return pointers; }
    const std::vector<WheelEvent>& WheelTurns() const { return wheelTurns; }

    /// What was typed in this frame, in order. It is handed out once.
    std::vector<Keystroke> TakeKeystrokes() { return std::exchange(keystrokes, {}); }

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    void Apply(const PointerEvent& event);
    void Apply(const KeyEvent& event);
    void Apply(const TextEvent& event);
    void Apply(const WheelEvent& event);
    void Apply(FocusLost);

    std::vector<Event> posted;
    std::vector<Pointer> pointers;
    std::vector<WheelEvent> wheelTurns;
    std::vector<Keystroke> keystrokes;
    Keys held;
    Keys pressed;
};

}  // namespace salita
