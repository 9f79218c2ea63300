/*
 * Checks when a canvas reports that it hides the whole screen. Each case builds a fresh scene with
 * a shade over everything, changes at most one thing about it and asks HidesScreen. The last test
 * keeps the shade whole and lets a clipping parent cut it short instead.
 */
#include "Kits/Interface/Controls.h"
#include "Support/Playtest.h"
#include "Ui/Box.h"
#include "Ui/Canvas.h"

namespace salita {
namespace {

/// What lies behind a canvas is left undrawn only where nothing of it could show.
TEST(Cover, HidesTheScreenOnlyWhereNothingShowsThrough) {
    // The first argument of a change is the Holder group above the shade, not the canvas. Of 255
    // steps of opacity, 0.999 gives 254.7 and still counts as full, while 0.99 gives 252.5 and
    // does not.
    const struct {
        const char* cover;
        std::function<void(Object& canvas, Object& shade)> change;
        bool hides;
    } cases[] = {
        {"of one colour over the whole screen", [](Object&, Object&) {}, true},
        {"under a group that is not yet clear",
         [](Object& canvas, Object&) { canvas.Add<CanvasGroup>().alpha = 0.999f; }, true},
        {"that lets a little through", [](Object&, Object& shade) { shade.Get<Box>()->style.fill.a = 0.99f; }, false},
        {"under a group that has begun to fade",
         [](Object& canvas, Object&) { canvas.Add<CanvasGroup>().alpha = 0.99f; }, false},
        {"with rounded corners", [](Object&, Object& shade) { shade.Get<Box>()->style.radius = 8; }, false},
        {"short of one edge", [](Object&, Object& shade) { shade.Get<Widget>()->size.x = -1; }, false},
        {"that is switched off", [](Object&, Object& shade) { shade.SetActive(false); }, false},
        {"whose box is switched off", [](Object&, Object& shade) { shade.Get<Box>()->SetEnabled(false); }, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.cover);
        Playtest game;
        Ref<Canvas> canvas;
        game.Build([&](Scene& scene) {
            Object& root = AddCanvas(scene, "Cover", Theme::Cover);
            Object& holder = AddGroup(root, "Holder");
            test.change(holder, AddShade(holder, "Shade", Theme::Night));
            canvas = root.Get<Canvas>();
        });
        EXPECT_EQ(canvas->HidesScreen(), test.hides);
    }
}

TEST(Cover, CoversNothingFromWithinASmallerClip) {
    Playtest game;
    Ref<Canvas> canvas;
    game.Build([&](Scene& scene) {
        Object& root = AddCanvas(scene, "Cover", Theme::Cover);
        Object& window = AddGroup(root, "Window", Inset(100, 0, 0, 0));
        window.Get<Widget>()->clipsChildren = true;
        Object& shade = AddShade(window, "Shade", Theme::Night);
        // Widening by 100 adds 50 on either side, and the shift of 50 to the left moves all of the
        // gain over the strip that the window leaves free. The shade alone would span the screen,
        // so only the clip can make the answer false.
        shade.Get<Widget>()->size.x = 100;  // as wide as the screen again, but clipped
        shade.local.position.x = -50;
        canvas = root.Get<Canvas>();
    });
    EXPECT_FALSE(canvas->HidesScreen());
}

}  // namespace
}  // namespace salita
