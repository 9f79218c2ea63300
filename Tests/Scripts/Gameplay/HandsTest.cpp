/*
 * Checks what Dude's hands do with things: taking, refusing, dropping, throwing and riding. A
 * thing is typed into being, then dragged onto him or picked up, and the buttons on offer show
 * what he holds. Many tests then run the clock for a set time, because picking up again, flight
 * and return depend on it. Passes that share one level clear the spawned things at their end, so
 * that a lookup by name finds the thing of the current pass.
 */
#include <ranges>

#include "Gameplay/Items/BirdRideable.h"
#include "Gameplay/Items/Throwables.h"
#include "Gameplay/Layers.h"
#include "Yard.h"

namespace salita {
namespace {

class Holding : public Yard {
protected:
    // Held means hanging at or under Dude in the object tree. With several things of one name,
    // only the newest is looked at.
    bool Has(std::string_view name) { return game.Newest(name).IsAtOrUnder(game.Dude()); }
};

TEST_F(Holding, AToolInHandRefusesThrowablesAndOtherToolsAndShowsItsOwnButton) {
    Open();
    game.TypeAndTake("gunting", "Gunting(Clone)");
    // Both are dragged right onto him and must stay out of his hand, since the scissors already
    // fill it.
    for (const auto& [word, name] : {std::pair{"bawang", "Garlic(Clone)"}, {"tirador", "Tirador(Clone)"}}) {
        game.Type(word);
        game.Drag(name, game.Dude().Position());
        EXPECT_FALSE(Has(name)) << name;
    }
    EXPECT_TRUE(game.CanTap("Cut"));
    EXPECT_FALSE(game.CanTap("Shoot") || game.CanTap("Throw"));

    game.Tap("Drop");
    // Nobody drags the slingshot this time: it still lies where it was refused, and he picks it up
    // once his hand is free.
    game.Run(0.2f);
    EXPECT_TRUE(game.CanTap("Shoot")) << "the slingshot lay at his feet";
    EXPECT_FALSE(game.CanTap("Cut"));
}

TEST_F(Holding, EachPressOfDropLetsGoOfOneThingInAFixedOrder) {
    // Listed in the order in which Drop lets go of them.
    const std::pair<const char*, const char*> things[] = {{"susi", "Susi(Clone)"},
                                                          {"sibat", "Spear(Clone)"},
                                                          {"bawang", "Garlic(Clone)"},
                                                          {"holy water", "Holy water(Clone)"},
                                                          {"pakpak", "Wings(Clone)"}};
    Open();
    // Taken from last to first, with the bird after them all. The bird is nevertheless the last to
    // be let go, so the order is not simply newest first.
    for (const auto& [word, name] : things | std::views::reverse) game.TypeAndTake(word, name);
    game.TypeAndTake("ibon", "Bird(Clone)");

    for (const auto& [word, name] : things) {
        EXPECT_TRUE(Has(name)) << name;
        game.Tap("Drop");
        EXPECT_FALSE(Has(name)) << name;
        // Steps away from what was dropped, so that it isn't picked up again before the next
        // press.
        game.Press("Right", 0.7f);
    }
    EXPECT_TRUE(Hands().IsRidingBird());
    game.Tap("Drop");
    EXPECT_FALSE(Hands().IsRidingBird() || game.CanTap("Drop"));
}

TEST_F(Holding, WhatHeLetsGoKeepsItsSizeAndWaitsUntilHeHasSteppedClear) {
    for (const auto& [word, name] :
         {std::pair{"panungkit", "Panungkit(Clone)"}, {"pakpak", "Wings(Clone)"}, {"ibon", "Bird(Clone)"}}) {
        SCOPED_TRACE(word);
        Open();
        game.TypeAndTake(std::string("malaking ") + word, name);
        // A short press only turns him round. If dropping kept a mirrored scale, the size check
        // below would see -1.5 in place of 1.5.
        game.Press("Left", 0.05f);
        game.Tap("Drop");
        // Two seconds beside the dropped thing must not put it back in his hands.
        game.Run(2);
        EXPECT_FALSE(game.CanTap("Drop"));
        EXPECT_LT(Distance(game.Find(name).local.scale, {1.5f, 1.5f}), 0.001);
        EXPECT_EQ(game.Dude().local.scale, (Vec2{1, 1}));

        // Walking off arms the thing again, and coming back over it then picks it up.
        game.WalkTo(Start + 5);
        EXPECT_FALSE(game.CanTap("Drop"));
        game.Press("Left", 1.5f);
        EXPECT_TRUE(game.CanTap("Drop"));
    }
}

TEST_F(Holding, AToolDroppedAgainstAGateStaysOnHisSideAndAboveGround) {
    Open([](Level& yard) { AddGate(yard, {Start + 3, 0}); });
    for (const auto& [word, name] :
         {std::pair{"malaking panungkit", "Panungkit(Clone)"}, {"tiny key", "Susi(Clone)"}}) {
        game.TypeAndTake(word, name);
        // Pushes him up against the gate, so that whatever he holds in front of him reaches
        // towards the other side.
        game.Press("Right", 1);
        game.Tap("Drop");
        game.Run(1);
        // The gate stands at Start + 3, so the thing has to come to rest clearly before it. The
        // bounds check allows it to sink by no more than 0.15.
        EXPECT_LT(game.Find(name).Position().x, Start + 2.6) << name;
        EXPECT_GT(game.Find(name).Get<Collider>()->Bounds().min.y, -0.15) << name;
        Manager().ClearSpawnedObjectsForRespawn();
    }
}

TEST_F(Holding, AThrownThingFliesTheWayHeFacesHoldsUpTheNextAndComesBack) {
    Open();
    game.TypeAndTake("bawang", "Garlic(Clone)");
    game.TypeAndTake("sibat", "Spear(Clone)");
    // Turns him left, so a spear that ignored his facing would fail the distance check.
    game.Press("Left", 0.05f);
    game.Tap("Throw");
    game.Run(0.4f);
    EXPECT_LT(game.Find("Spear(Clone)").Position().x, Start - 6);

    // The spear is still in the air, so this press must not send the garlic after it.
    game.Tap("Throw");
    game.Run(0.4f);
    EXPECT_TRUE(Has("Garlic(Clone)"));
    EXPECT_FALSE(Has("Spear(Clone)"));
    // After 0.8 seconds of running the spear is still away; this bit more brings it back to his
    // hand.
    game.Run(0.15f);
    EXPECT_TRUE(Has("Spear(Clone)"));
}

TEST_F(Holding, DroppingAThingInFlightEndsItsFlightForGood) {
    Open();
    game.TypeAndTake("bawang", "Garlic(Clone)");
    game.Tap("Throw");
    game.Run(0.2f);
    game.Tap("Drop");
    // Longer than a throw takes to return, so a flight that was merely paused would show by the
    // garlic being back in his hand.
    game.Run(2);

    EXPECT_LT(Distance(game.Find("Garlic(Clone)").Position(), game.Feet()), 1);
    EXPECT_FALSE(Has("Garlic(Clone)") || game.CanTap("Throw"));
}

TEST_F(Holding, HolyWaterLeavesHisHandEmptyAndDisplacesASecondBottleOnItsReturn) {
    Open();
    game.TypeAndTake("holy water", "Holy water(Clone)");
    // The second bottle stays on the ground for now, so the throw leaves him with nothing to throw
    // or drop.
    game.Type("holy water");
    game.Tap("Throw");
    EXPECT_FALSE(game.CanTap("Throw") || game.CanTap("Drop"));

    game.Drag("Holy water(Clone)", game.Dude().Position());
    // The checks rely on the order of this list: the thrown bottle first, the one typed later
    // second.
    const auto bottles = FindAll<HolyWaterItem>();
    EXPECT_TRUE(bottles[1]->IsHeld());
    game.Run(0.5f);
    EXPECT_TRUE(bottles[0]->IsHeld());
    EXPECT_TRUE(bottles[1]->IsLoose());
}

// Runs each test for birds of three sizes; the parameter is the phrase to type.
class Riding : public Yard, public testing::WithParamInterface<std::string> {
protected:
    // His bounds are shrunk by 0.1 first, so that standing on the ground or leaning against a wall
    // doesn't count as being inside it.
    bool IsInAWall() {
        return !Physics::OverlapBox(game.Dude().Get<Collider>()->Bounds().Grown(-0.1f), Layer::Ground).empty();
    }
};

TEST_P(Riding, GettingOnAndOffNeverTakesHimIntoOrThroughAGateOrAWall) {
    constexpr float GateX = Start + 3;
    Open([](Level& yard) {
        AddGate(yard, {GateX, 0});
        AddGround(yard, 0, Start - 3, 12);
    });
    // Flies into each corner of the pen, low and high, at the gate and at the wall, and gets off
    // there, where there is least room for him.
    for (const auto& [across, upward] :
         {std::pair{"Right", "Down"}, {"Right", "Up"}, {"Left", "Up"}, {"Left", "Down"}}) {
        SCOPED_TRACE(std::string(across) + upward);
        game.TypeAndTake(GetParam(), "Bird(Clone)");
        game.Press(upward, 3);
        game.Press(across, 2);
        game.Tap("Drop");
        EXPECT_FALSE(Hands().IsRidingBird() || IsInAWall());
        // Gives him time to come down, after which he must stand on the ground between the wall
        // and the gate.
        game.Press("Down", 1.5f);
        EXPECT_THAT(game.Feet().x, testing::AllOf(testing::Gt(Start - 3), testing::Lt(GateX)));
        EXPECT_NEAR(game.Feet().y, 0, 0.05);
        Manager().ClearSpawnedObjectsForRespawn();
    }
}

TEST_P(Riding, ABirdHandedOverThroughAGateComesToHim) {
    Open([](Level& yard) { AddGate(yard, {Start + 0.75f, 0}); });
    game.Type(GetParam());
    // The gate is at Start + 0.75, so the bird is let go at Start + 1.25, on its far side. He must
    // mount it without being pulled across.
    game.Drag("Bird(Clone)", game.Dude().Position() + Vec2{1.25f, 0.2f});
    ASSERT_TRUE(Hands().IsRidingBird());
    game.Press("Right", 1);

    EXPECT_LT(game.Feet().x, Start + 0.35);
}

INSTANTIATE_TEST_SUITE_P(Birds, Riding, testing::Values("bird", "big bird", "small bird"));

TEST_F(Holding, ABirdWithoutRoomForItsRiderStaysUnridden) {
    // A ceiling 2.5 above the ground, too low for a big bird with Dude on its back.
    Open([](Level& yard) { AddGround(yard, {{2, 2.5f}, {20, 12}}); });
    game.Type("big bird");
    game.Drag("Bird(Clone)", game.Dude().Position());
    EXPECT_FALSE(Hands().IsRidingBird());
    EXPECT_NEAR(game.Feet().y, 0, 0.05);
}

TEST_F(Holding, ATurningBirdMirrorsItsSaddleAndOneWithoutASaddleKeepsItsCourse) {
    for (const bool saddled : {true, false}) {
        SCOPED_TRACE(saddled ? "saddled" : "without a saddle");
        Open();
        game.Type("ibon");
        auto& bird = *FindFirst<BirdRideable>();
        if (!saddled) bird.mountPoint = nullptr;
        game.Drag("Bird(Clone)", game.Dude().Position());
        ASSERT_TRUE(Hands().IsRidingBird());
        // Noted before the bird turns, since the turn changes the saddle's own position.
        const Vec2 saddle = game.Find("Saddle").local.position, mirrored{-saddle.x, saddle.y};
        const float x = bird.Position().x;

        game.Press("Left", 0.5f);
        // Half a second takes the bird about two units to the left, with or without a saddle.
        EXPECT_NEAR(bird.Position().x, x - 2, 0.3);
        EXPECT_LT(Distance(game.Dude().Position(), bird.Position()), 1);
        // Without a mount point the bird knows of no saddle, so that object must stay exactly
        // where it was.
        EXPECT_EQ(game.Find("Saddle").local.position, saddled ? mirrored : saddle);
    }
}

}  // namespace
}  // namespace salita
