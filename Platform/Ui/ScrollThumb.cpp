/*
 * Copies the view's window onto its content into the thumb's length and place, once a frame.
 */
#include "Ui/ScrollThumb.h"

namespace salita {

void ScrollThumb::OnLateFrame() {
    Widget& thumb = *Get<Widget>();
    const Widget& track = *thumb.Parent();
    const bool scrolls = view && view->CanScroll();
    track.Get<CanvasGroup>()->alpha = scrolls ? 1 : 0;
    if (!scrolls) return;

    const Rect window = view->Get<Widget>()->Bounds(), content = view->content->Bounds();
    thumb.size.y = std::fmax(leastLength, track.LocalRect().Size().y * window.Size().y / content.Size().y);
    // Anchor and pivot move together, which keeps the thumb inside its track. A window of 200 with
    // 100 of its 600 content below it gives 100 / 400 = 0.25.
    thumb.anchor.y = thumb.pivot.y = Clamp01((window.min.y - content.min.y) / (content.Size().y - window.Size().y));
}

}  // namespace salita
