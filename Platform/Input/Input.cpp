/*
 * Turns the queue of posted events into the state that one frame reads. BeginFrame drops what
 * belonged to the last frame, then hands the queue, in the order it was posted, to the Apply for
 * that kind of event. It stops at an event for a pointer that has already gone down or up in this
 * frame, and the rest stays queued for the next call.
 */
#include "Input/Input.h"

#include <algorithm>

namespace salita {

void Input::BeginFrame() {
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.wasReleased; });
    for (Pointer& pointer : pointers) {
        pointer.wasPressed = false;
        pointer.movement = {};
    }
    pressed.reset();
    wheelTurns.clear();
    keystrokes.clear();

    // A frame shows a pointer where it went down, however slow the frame was: what follows waits for the next one.
    auto next = posted.begin();
    for (; next != posted.end(); ++next) {
        const auto* event = std::get_if<PointerEvent>(&*next);
        const auto changedAlready = [&](const Pointer& pointer) {
            return pointer.id == event->id && (pointer.wasPressed || pointer.wasReleased);
        };
        // With Down, Move and Up of one id posted together, the Down is applied and the Move stops
        // here; the next frame takes Move and Up, and the frame after that drops the pointer.
        // Later keys wait too, which keeps the order.
        if (event && std::any_of(pointers.begin(), pointers.end(), changedAlready)) break;
        std::visit([this](const auto& any) { Apply(any); }, *next);
    }
    posted.erase(posted.begin(), next);
}

void Input::Apply(const PointerEvent& event) {
    const auto pointer =
        std::find_if(pointers.begin(), pointers.end(), [&](const Pointer& each) { return each.id == event.id; });
    if (pointer != pointers.end()) {
        pointer->movement += event.position - pointer->position;
        pointer->position = event.position;
        pointer->wasReleased = event.phase == PointerEvent::Phase::Up;
    } else if (event.phase == PointerEvent::Phase::Down) {
        pointers.push_back({event.id, event.position, event.position, {}, event.isTouch, true});
    }
}

void Input::Apply(const KeyEvent& event) {
    // A release counts even while typing; otherwise a key that was down before would still be held
    // afterwards.
    if (!event.isDown) {
        held.reset(Index(event.key));
    } else if (typingArea || event.key == Key::Tab || event.key == Key::BackTab) {
        keystrokes.emplace_back(event.key);
    } else if (!event.isRepeat) {
        held.set(Index(event.key));
        // IsHeld also reads `pressed`, so a tap that goes down and up within one frame is still
        // seen.
        pressed.set(Index(event.key));
    }
}

void Input::Apply(const TextEvent& event) {
    if (typingArea) keystrokes.emplace_back(event);
}

void Input::Apply(const WheelEvent& event) {
    wheelTurns.push_back(event);
}

void Input::Apply(FocusLost) {
    held.reset();
    for (Pointer& pointer : pointers) pointer.wasReleased = pointer.wasLost = true;
}

const Pointer* Input::PrimaryPointer() const {
    const auto found =
        std::find_if(pointers.begin(), pointers.end(), [](const Pointer& pointer) { return !pointer.isOnInterface; });
    return found == pointers.end() ? nullptr : &*found;
}

std::vector<Pointer> Input::Touches() const {
    auto touches = pointers;
    std::erase_if(touches, [](const Pointer& pointer) { return !pointer.isTouch || pointer.wasReleased; });
    return touches;
}

}  // namespace salita
