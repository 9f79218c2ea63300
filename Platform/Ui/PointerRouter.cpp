/*
 * Turns a frame's input into calls on widgets and scene objects: keystrokes first, then each
 * pointer, then the wheel. From press to release a pointer has a grip in `grips`, found by its id,
 * which remembers the button and scroll view it came down on. Later movement goes to those,
 * whatever lies under the finger by then. Press adds the finger to the button's count, and LetGo
 * takes it off again and empties the grip's button, so that no finger is taken off twice.
 */
#include "Ui/PointerRouter.h"

#include "Graphics/Camera.h"
#include "Physics/Physics.h"
#include "Ui/Canvas.h"
#include "Ui/TextInput.h"

namespace salita {
namespace {

constexpr float TapSlack = 14;  // canvas pixels that a finger may wander and still be tapping

// Searches depth first, the last child before the others and children before their parent. A child
// may reach outside its parent and still be found, unless the parent clips. A group that does not
// block input hides its whole branch from touches.
Widget* WidgetUnder(Widget& widget, Vec2 point) {
    const auto* group = widget.Get<CanvasGroup>();
    if (!widget.Owner().IsActive() || (group && !group->blocksInput)) return nullptr;
    const bool isInside = widget.Bounds().Contains(point);
    if (widget.clipsChildren && !isInside) return nullptr;

    const auto& children = widget.Owner().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* inner = (*child)->Get<Widget>();
        if (Widget* found = inner ? WidgetUnder(*inner, point) : nullptr) return found;
    }
    // Anything else lets the point through: a plain label on a button yields nothing, and the
    // search falls back to the button, its parent.
    const bool takesTouches =
        widget.blocksTouches || widget.Get<Button>() || widget.Get<TextInput>() || widget.Get<ScrollView>();
    return isInside && takesTouches ? &widget : nullptr;
}

}  // namespace

Widget* PointerRouter::WidgetAt(Vec2 point) {
    const auto canvases = Canvas::BackToFront();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Widget* found = WidgetUnder(**canvas, point)) return found;
    }
    return nullptr;
}

void PointerRouter::Route(Input& input) {
    // Comes before the pointers, so that keys go to the input that had the focus before a press in
    // this frame moves it.
    RouteKeystrokes(input);
    for (Pointer& pointer : input.Pointers()) {
        if (pointer.wasPressed) {
            grips[pointer.id] = Press(pointer);
            JoinGesture(grips[pointer.id]);
        }
        Grip& grip = grips[pointer.id];
        // Follow runs before the release, so a finger lifted away from its button loses the button
        // here and does not click it. A press and a release in one frame pass through all of these
        // steps.
        Follow(pointer, grip);
        if (!pointer.wasReleased) continue;
        LetGo(grip, !pointer.wasLost);
        grips.erase(pointer.id);
        TapScene(pointer);
    }
    for (const auto& turn : input.WheelTurns()) {
        const Widget* widget = WidgetAt(turn.position);
        auto* view = widget ? widget->GetInParents<ScrollView>() : nullptr;
        if (view && view->CanScroll()) view->TurnWheel(turn.notches);
    }
}

void PointerRouter::RouteKeystrokes(Input& input) {
    for (const auto& keystroke : input.TakeKeystrokes()) {
        const Key* key = std::get_if<Key>(&keystroke);
        if (key && (*key == Key::Tab || *key == Key::BackTab)) {
            TextInput::PassFocus(*key == Key::BackTab);
        } else if (TextInput* field = TextInput::Focused()) {
            // The type held by the keystroke picks the overload of Take.
            std::visit([field](const auto& any) { field->Take(any); }, keystroke);
        }
    }
}

PointerRouter::Grip PointerRouter::Press(Pointer& pointer) {
    const Widget* widget = WidgetAt(pointer.position);
    pointer.isOnInterface = widget != nullptr;
    if (!widget) return {};

    if (auto* field = widget->Get<TextInput>()) field->Focus();
    Grip grip{.scrollView = widget->GetInParents<ScrollView>()};
    if (auto* button = widget->Get<Button>(); button && button->interactable) {
        grip.button = button;
        // Only the first finger raises onPress; LetGo raises onRelease for the last.
        if (button->fingers++ == 0) button->onPress.Raise();
    }
    return grip;
}

// Two fingers on one scroll view pinch it, so neither of them taps what it came down on.
void PointerRouter::JoinGesture(Grip& newest) {
    if (!newest.scrollView) return;
    for (auto& [id, grip] : grips) {
        if (&grip == &newest || grip.scrollView != newest.scrollView) continue;
        // Takes away the buttons alone. Both grips keep their scroll view and go on dragging it.
        LetGo(grip, false);
        LetGo(newest, false);
    }
}

void PointerRouter::Follow(const Pointer& pointer, Grip& grip) {
    if (grip.scrollView && grip.scrollView->CanScroll()) {
        // Stays set until the release, so a finger that wanders back to its start does not get to
        // tap after all.
        grip.isScrolling = grip.isScrolling || Distance(pointer.position, pointer.start) > TapSlack;
        // A resting finger drags by nothing, which still marks the view as held and stops its
        // glide. The frame of the release is left out, so that the speed measured so far remains
        // for the glide.
        if (!pointer.wasReleased) grip.scrollView->Drag(grip.isScrolling ? pointer.movement : Vec2{});
    }
    if (!grip.button) return;

    // The slack is for the edge of the button only: a panel that opens over it takes it from the finger.
    const auto* widget = grip.button->Get<Widget>();
    // One pixel inside the edge, so that WidgetAt is asked about a point within the button. With
    // the right edge at 100, a finger at 110 is 11 from the nearest point, 99, and keeps the
    // button; at 114 it is 15 away and loses it.
    const Vec2 nearest = widget->Bounds().Grown(-1).Nearest(pointer.position);
    const bool isOnIt = Distance(nearest, pointer.position) <= TapSlack && WidgetAt(nearest) == widget;
    if (!isOnIt || grip.isScrolling || !grip.button->interactable) LetGo(grip, false);
}

void PointerRouter::LetGo(Grip& grip, bool clicks) {
    // Emptied before any event is raised, so a second LetGo on this grip does nothing. While other
    // fingers remain on the button, lifting this one neither releases nor clicks.
    const Ref<Button> button = std::exchange(grip.button, nullptr);
    if (!button || --button->fingers > 0) return;
    button->onRelease.Raise();
    if (clicks && button) button->onClick.Raise();
}

void PointerRouter::TapScene(const Pointer& pointer) {
    // isOnInterface dates from the press, so a finger that slid off a button does not tap the
    // scene behind it.
    if (pointer.isOnInterface || pointer.wasLost || Distance(pointer.position, pointer.start) > TapSlack) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    for (const Collider* collider : Physics::OverlapPoint(camera->ScreenToWorld(pointer.position))) {
        const auto& components = collider->Owner().Components();
        // Goes by index and asks for the size each time, as OnTap may add components to the list.
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (components[i]->IsRunning()) components[i]->OnTap();
        }
    }
}

}  // namespace salita
