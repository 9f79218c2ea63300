/*
 * Draws one block of ground as tiled sprites: the fill, an outline at the sides and underside, and
 * turf with end caps on top. Each block collects the rectangles of its like, those with the same
 * tiles and the same `standsApart`, and cuts them out of its own fill and edges. It reads other
 * blocks' `rect` and `tiles` in OnCreate, so these must be set on all blocks before the first one
 * runs.
 */
#include "Kits/World/GroundPicture.h"

#include <fmt/core.h>

#include "Engine/Scene.h"
#include "Engine/Screen.h"
#include "Kits/World/Pictures.h"

namespace salita {
namespace {

constexpr float Pixel = 1 / Screen::PixelsPerUnit;

enum Order { Fill, Outline, Turf, OrderCount };

/// What is left of `whole` outside all of `covers`.
std::vector<Rect> Uncovered(const Rect& whole, const std::vector<Rect>& covers) {
    // Each cover cuts the pieces left by the one before. An overlapped piece leaves strips of its
    // full height at the left and right, and between them what is below and above the cover. A 10
    // by 4 whole with a cover over x 4 to 6 and y 0 to 2 leaves three pieces, as the one below has
    // no height and is dropped.
    std::vector<Rect> pieces{whole};
    for (const Rect& cover : covers) {
        for (const Rect& piece : std::exchange(pieces, {})) {
            if (!piece.Overlaps(cover)) {
                pieces.push_back(piece);
                continue;
            }
            const auto [min, max] = cover.ClippedTo(piece);
            for (const Rect& rest :
                 {Rect{piece.min, {min.x, piece.max.y}}, Rect{{max.x, piece.min.y}, piece.max},
                  Rect{{min.x, piece.min.y}, {max.x, min.y}}, Rect{{min.x, max.y}, {max.x, piece.max.y}}}) {
                if (rest.Size().x > 0 && rest.Size().y > 0) pieces.push_back(rest);
            }
        }
    }
    return pieces;
}

/// `area` with its corners moved by so many pixels.
Rect Nudged(const Rect& area, Vec2 min, Vec2 max) {
    return {area.min + min * Pixel, area.max + max * Pixel};
}

}  // namespace

void GroundPicture::OnCreate() {
    std::vector<Rect> mass, drawnAlready;
    for (const GroundPicture* block : FindAll<GroundPicture>()) {
        // A copy of what came earlier in the search. Where two blocks overlap, the earlier one
        // draws the fill and the later one leaves it out. The edges below are tested against the
        // full mass instead.
        if (block == this) drawnAlready = mass;
        if (block->tiles == tiles && block->standsApart == standsApart) mass.push_back(block->rect);
    }

    for (const Rect& piece : Uncovered(rect, drawnAlready)) {
        const Rect area = piece.Grown(Pixel / 2);  // so that no crack opens between two pieces
        // The shift follows the piece's left and top, so the pattern depends on the place and not
        // on where a piece happens to begin.
        Lay("fill", area, Fill).tileShift = {area.min.x, -area.max.y};
    }

    // An edge lies open wherever the line of pixels just outside it does.
    const auto open = [&](Vec2 from, Vec2 to, Vec2 min, Vec2 max) {
        // The corners are fractions of the block: (0, 0) to (0, 1) is its left edge. The nudges
        // turn that line into a strip one pixel thick, 1 to 2 pixels outside.
        return Uncovered(Nudged({rect.At(from), rect.At(to)}, min, max), mass);
    };
    for (const Rect& edge : open({0, 0}, {1, 0}, {0, -2}, {0, -1}))
        Lay("under", Nudged(edge, {0, -24}, {0, 15}), Outline);
    for (const Rect& edge : open({0, 0}, {0, 1}, {-2, 0}, {-1, 0}))
        Lay("side", Nudged(edge, {-8, 0}, {15, 0}), Outline).flipX = true;
    for (const Rect& edge : open({1, 0}, {1, 1}, {1, 0}, {2, 0})) Lay("side", Nudged(edge, {-15, 0}, {8, 0}), Outline);
    for (const Rect& edge : open({0, 1}, {1, 1}, {0, 1}, {0, 2})) {
        // Measured from the strip, not the edge: the turf ends 2 + 10 = 12 pixels above the ground
        // and 45 - 1 = 44 below. Each cap is 32 wide, 12 of it beyond the end of the run.
        const Rect turf = Nudged(edge, {0, -45}, {0, 10});
        Lay("top", turf, Turf);
        Lay("cap", Nudged({turf.min, turf.At({0, 1})}, {-12, 0}, {20, 0}), Turf).flipX = true;
        Lay("cap", Nudged({turf.At({1, 0}), turf.max}, {-20, 0}, {12, 0}), Turf);
    }
}

SpriteRenderer& GroundPicture::Lay(std::string_view part, const Rect& area, int order) {
    SpriteRenderer& picture = AddTiled(Owner(), fmt::format("Terrain/{}-{}", tiles, part), area, Depth::Terrain);
    // Orders 0 to 2 become -3 to -1, so even the turf of a block that stands apart lies behind the
    // fill of the others.
    picture.sortingOrder = standsApart ? order - OrderCount : order;
    return picture;
}

}  // namespace salita
