/*
 * Builds two ready-made pieces out of boxes and groups: a shower of paper, and a scrolling list
 * beside a track whose thumb is tied to that list.
 */
#include "Kits/Classroom.h"

#include "Effects/ConfettiEffect.h"
#include "Ui/ScrollThumb.h"

namespace salita {

Object& AddConfetti(Object& parent) {
    constexpr Color Papers[] = {Theme::Red, Theme::Gold, Theme::Blue, Theme::Green, Theme::White};
    constexpr int PiecesOfEach = 14;

    Object& confetti = AddGroup(parent, "Confetti");
    for (int piece = 0; piece < PiecesOfEach; ++piece) {
        // Five colours in each of 14 rounds make 70 papers, with the colours alternating.
        for (const Color paper : Papers) AddBox(confetti, "Paper", {.size = {16, 11}}, {.fill = paper, .radius = 2});
    }
    confetti.Add<ConfettiEffect>();
    return confetti;
}

ScrollView& AddListWithBar(Object& parent, std::string name, const Place& place) {
    constexpr float BarWidth = 10;

    Object& frame = AddGroup(parent, name + " frame", place);
    // This moves `name` away, so the frame's name has to be built before it.
    ScrollView& list = AddScrollList(frame, std::move(name), Inset(0, 0, 2 * BarWidth, 0));
    Object& track = AddBox(frame, "Track", {Anchor::Right, {-BarWidth / 2, 0}, {BarWidth, 0}, {0, 1}},
                           {.fill = Theme::Sand, .radius = BarWidth});
    // At alpha 0 neither the track nor the thumb inside it is painted.
    track.Add<CanvasGroup>().alpha = 0;
    Object& thumb = AddBox(track, "Thumb", {.stretch = {1, 0}}, {.fill = Theme::SoftInk, .radius = BarWidth});
    thumb.Add<ScrollThumb>().view = list;
    return list;
}

}  // namespace salita
