/*
 * Checks that a speech bubble stays on the screen when its speaker stands near an edge, while its
 * tail still points at the speaker. The bubble lives in the world, so Seen first works out where
 * it appears in canvas pixels.
 */
#include "Kits/Play/Guide.h"
#include "Scripts/Gameplay/Yard.h"
#include "Ui/Canvas.h"
#include "Ui/Image.h"

namespace salita {
namespace {

class SpeechBubble : public Yard {
protected:
    /// Where a widget in the world lies on the screen: it is laid out around its world canvas.
    static Rect Seen(const Object& object) {
        const Vec2 canvas = OnScreen(object.GetInParents<WorldCanvas>()->Owner().Position());
        // Bounds are laid out around the canvas centre; a world canvas seen 100 pixels right of it
        // shifts them by 100.
        return object.Get<Widget>()->Bounds().Moved(canvas - Screen::Current().Canvas().Centre());
    }
};

TEST_F(SpeechBubble, NearAnEdgeOfTheScreenItSlidesInAndKeepsItsTailOnTheSpeaker) {
    Ref<Object> speaker;
    Ref<Label> words;
    Open([&](Level& yard) {
        speaker = yard.scene.Add("Speaker");
        words = AddSpeechBubble(*speaker, {}, "Hindi tayo makaaalis habang narito siya!", Depth::Props);
    });
    const Object& bubble = *words->Owner().Parent();
    const Object& tail = bubble.GetInChildren<Image>()->Owner();
    const Rect screen = Screen::Current().Canvas();
    for (const float x : {90.0f, screen.Centre().x, screen.max.x - 90}) {
        speaker->SetPosition(Camera::Main()->ScreenToWorld({x, 300}));
        // The bubble follows the moved speaker only once a frame has run.
        game.Frame();
        EXPECT_TRUE(screen.Contains(Seen(bubble).min) && screen.Contains(Seen(bubble).max)) << "at " << x;
        EXPECT_NEAR(Seen(tail).Centre().x, x, 1) << "at " << x;
    }
}

}  // namespace
}  // namespace salita
