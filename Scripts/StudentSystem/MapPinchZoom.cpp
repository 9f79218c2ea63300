/*
 * Turns the movement of two touches into a scale and a position for the content. A pinch switches
 * the scroll view off so that both do not move the content at once, and its end switches it on
 * again. Each change of scale is followed by a clamp.
 */
#include "StudentSystem/MapPinchZoom.h"

#include "Input/Input.h"

namespace salita {

void MapPinchZoom::OnCreate() {
    if (!scrollRect) scrollRect = Get<ScrollView>();
}

void MapPinchZoom::OnStart() {
    if (!content || !viewport) return;
    content->Owner().local.scale = {minZoom, minZoom};
    ClampContent();
}

void MapPinchZoom::OnFrame() {
    if (!content || !viewport) return;
    const auto touches = Input::Current().Touches();
    if (touches.size() == 2) {
        Disable(scrollRect);
        wasPinching = true;
        const Pointer &first = touches[0], &second = touches[1];
        // Position less movement is where a finger was a frame ago. Fingers that were 100 apart
        // and are now 150 give a factor of 1.5.
        const float before = Distance(first.position - first.movement, second.position - second.movement);
        if (before > 0.001f) {
            ZoomAt((first.position + second.position) / 2, Distance(first.position, second.position) / before);
        }
    } else if (std::exchange(wasPinching, false)) {
        Enable(scrollRect);
        ClampContent();
    }
}

void MapPinchZoom::ZoomAt(Vec2 canvasPoint, float factor) const {
    Pose& pose = content->Owner().local;
    const float scale = Clamp(pose.scale.x * factor, minZoom, maxZoom);
    const float ratio = scale / pose.scale.x;
    if (std::abs(1 - ratio) < 1e-6f) return;

    const Vec2 underFingers = viewport->CanvasPose().ToInner(canvasPoint);
    pose.scale = {scale, scale};
    // Keeps the content's point under the fingers in place: with the fingers at 100, the content
    // at 40 and a ratio of 2, the new position is 100 - 60 * 2 = -20.
    pose.position = underFingers - (underFingers - pose.position) * ratio;
    ClampContent();
}

void MapPinchZoom::ClampContent() const {
    Pose& pose = content->Owner().local;
    const Vec2 spare = content->LocalRect().Size() * pose.scale - viewport->LocalRect().Size();
    // Content 1000 wide at scale 2 in a viewport 600 wide has 1400 to spare. Content smaller than
    // the viewport would give a negative size, so zero holds it at the centre on that axis.
    pose.position = Rect::Around({}, {std::fmax(spare.x, 0.0f), std::fmax(spare.y, 0.0f)}).Nearest(pose.position);
}

}  // namespace salita
