/*
 * Lets a random player loose in a small pen and checks, turn after turn, that Dude stays out of
 * the ground and between the cliff and the gate. A turn may type a thing and drag one, and then
 * tries a button; the rules are checked after every turn, so a failure names the turn that broke
 * them. All choices come from one seeded generator, so their order is part of a run.
 */
#include <random>

#include "Gameplay/Items/BirdRideable.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Puzzle/TouchDragSpawnedObject.h"
#include "Yard.h"

namespace salita {
namespace {

/// A child who types, drags and presses at random, in a pen between a cliff and a shut gate.
class Mischief : public Yard, public testing::WithParamInterface<unsigned> {
protected:
    static constexpr float CliffX = 4, GateX = 16;

    // Repeating an entry makes it likelier: "Right" fills three of the ten places among the
    // buttons.
    const char* OneOf(std::initializer_list<const char*> choices) { return choices.begin()[dice() % choices.size()]; }
    // Picks one of 101 even steps, both ends included.
    float Between(float low, float high) { return Lerp(low, high, static_cast<float>(dice() % 101) / 100); }

    void TypeSomething() {
        const char* count = OneOf({"", "", "three"});
        const char* size = OneOf({"", "big", "small"});
        const char* thing =
            OneOf({"bird", "bird", "wings", "bridge", "stairs", "trampoline", "panungkit", "spear", "holy"});
        Manager().TrySpawnTool(fmt::format("{} {} {}", count, size, thing));
    }

    void DragSomething() {
        const auto things = FindAll<TouchDragSpawnedObject>();
        if (things.empty()) return;
        const Vec2 from = OnScreen(things[dice() % things.size()]->Position());
        // Half of the drags end close to Dude, where he may take the thing, and half range up to
        // six units away.
        const float reach = dice() % 2 == 0 ? 1 : 6;
        const Vec2 to = OnScreen(game.Dude().Position() + Vec2{Between(-reach, reach), Between(-reach, reach)});
        // A swipe that began off the screen or on a widget wouldn't pick up the thing, so it is
        // left out.
        if (Screen::Current().Canvas().Contains(from) && !PointerRouter::WidgetAt(from)) game.Swipe(from, to, 0.1f);
    }

    void PressSomething() {
        const char* button = OneOf({"Left", "Right", "Right", "Right", "Up", "Down", "Jump", "Drop", "Drop", "Throw"});
        if (game.CanTap(button)) game.Press(button, Between(0, 0.8f));
    }

    // Seeded from the parameter, so each seed starts the same sequence of numbers every time.
    std::mt19937 dice{GetParam()};
};

TEST_P(Mischief, NothingGetsDudeIntoTheGroundOrPastAShutGate) {
    Open([](Level& yard) {
        AddGround(yard, 0, CliffX, 12);
        AddGround(yard, {{CliffX, 2.2f}, {CliffX + 3, 5}});
        AddPlatform(yard, 9, 12, 3);
        AddGate(yard, {GateX, 0});
    });
    for (int turn = 0; turn < 300; ++turn) {
        // Over 300 turns this types 50 times and tries a drag 150 times.
        if (turn % 6 == 0) TypeSomething();
        if (turn % 2 == 0) DragSomething();
        PressSomething();

        SCOPED_TRACE(turn);
        // While he rides he hangs under the bird, so the root is the bird then and Dude himself
        // otherwise.
        const Vec2 middle = game.Dude().Root().Position();
        ASSERT_THAT(middle.x, testing::AllOf(testing::Gt(CliffX), testing::Lt(GateX)));
        ASSERT_THAT(Physics::OverlapPoint(middle, Layer::Ground), testing::IsEmpty());
        // What his hands report, his place in the object tree and his switched-off body must agree
        // at every turn.
        ASSERT_EQ(Hands().IsRidingBird(), game.Dude().GetInParents<BirdRideable>() != nullptr);
        ASSERT_EQ(Hands().IsRidingBird(), !game.Dude().Get<Body>()->simulated);
        // His size in the world must stay 1, even on a big or small bird whose scale he would
        // otherwise inherit.
        ASSERT_LT(Distance(game.Dude().WorldPose().scale, {1, 1}), 0.001);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Mischief, testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace salita
