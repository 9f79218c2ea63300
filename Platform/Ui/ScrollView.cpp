/*
 * Moves the content through its object's local position. Finger, wheel, glide and ScrollToTop all
 * go through Scroll, which holds the content to the view's edges. Drag also measures the speed
 * that OnLateFrame uses up once the finger is gone.
 */
#include "Ui/ScrollView.h"

#include "Engine/Time.h"

namespace salita {
namespace {

constexpr float PixelsPerNotch = 90;
constexpr float GlideKeptPerSecond = 0.02f;

}  // namespace

Rect ScrollView::ContentRect() const {
    return Get<Widget>()->CanvasPose().ToInner(content->CanvasPose()).Enclose(content->LocalRect());
}

bool ScrollView::CanScroll() const {
    if (!content || !IsRunning()) return false;
    const Vec2 spare = ContentRect().Size() - Get<Widget>()->LocalRect().Size();
    return (horizontal && spare.x > 0) || (vertical && spare.y > 0);
}

void ScrollView::Scroll(Vec2 movement) {
    if (!content) return;
    const Rect view = Get<Widget>()->LocalRect(), rect = ContentRect();
    // How far the content may still move each way. For a view from 0 to 200 and content from -300
    // to 200, y may change by 0 to 300.
    const Rect room{view.max - rect.max, view.min - rect.min};
    Vec2& position = content->Owner().local.position;
    for (const auto& [axis, scrolls] : {std::pair{&Vec2::x, horizontal}, std::pair{&Vec2::y, vertical}}) {
        if (!scrolls) continue;
        const bool overflows = room.min.*axis < room.max.*axis;
        position.*axis = overflows ? position.*axis + Clamp(movement.*axis, room.min.*axis, room.max.*axis) : 0;
    }
}

void ScrollView::ScrollToTop() {
    velocity = {};
    // Further than there is room for, so the clamp in Scroll stops it at the top.
    if (content) Scroll({0, -ContentRect().Size().y});
}

void ScrollView::Drag(Vec2 movement) {
    isHeld = true;
    Scroll(movement);
    if (Time::RealDelta() > 0) velocity = Lerp(velocity, movement / Time::RealDelta(), 0.5f);
}

void ScrollView::TurnWheel(Vec2 notches) {
    velocity = {};
    // An upright wheel moves a view sideways when it does not scroll vertically.
    Scroll(Vec2{vertical ? -notches.x : notches.y - notches.x, -notches.y} * PixelsPerNotch);
}

void ScrollView::OnLateFrame() {
    if (std::exchange(isHeld, false)) return;
    // The power makes the slowing independent of the frame rate: 1000 pixels per second become 20
    // after one second.
    velocity = velocity.Length() < 10 ? Vec2{} : velocity * std::pow(GlideKeptPerSecond, Time::RealDelta());
    Scroll(velocity * Time::RealDelta());
}

}  // namespace salita
