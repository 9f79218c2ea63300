/*
 * Types things into a small yard, drags them by touch and checks where they come to rest. Each
 * test builds its yard first, because Open takes the function that furnishes it. The cases cover
 * the floor, places where a thing cannot stay, snapping bridges, competing fingers and things that
 * Dude already has.
 */
#include "Yard.h"

namespace salita {
namespace {

class Dragging : public Yard {
protected:
    // Measures the collider's lower edge, which tells what a thing stands on whatever its height.
    // Where several share a name, the newest counts.
    float BottomOf(std::string_view name) { return game.Newest(name).Get<Collider>()->Bounds().min.y; }
};

TEST_F(Dragging, AThingGlidesOntoTheFloorUnderTheFingerEvenInAPause) {
    Open([](Level& yard) { AddPlatform(yard, 13, 16, 2.5f); });
    game.Type("bawang");
    // With time stopped, a glide driven by scaled time would not move at all.
    Time::SetScale(0);

    // Let go at height 5 above the platform, the garlic must rest on its top at 2.5. The second
    // drag ends below the floor, at -1, and must come out at 0.
    game.Drag("Garlic(Clone)", Vec2{14, 5});
    EXPECT_NEAR(game.Find("Garlic(Clone)").Position().x, 14, 0.01);
    EXPECT_NEAR(BottomOf("Garlic(Clone)"), 2.5, 0.01);

    game.Drag("Garlic(Clone)", Vec2{7, -1});
    EXPECT_NEAR(game.Find("Garlic(Clone)").Position().x, 7, 0.01);
    EXPECT_NEAR(BottomOf("Garlic(Clone)"), 0, 0.01);
}

TEST_F(Dragging, WhatWouldBeBuriedGoesToDudesFeet) {
    // The drop point (16, 2) lies inside this block, which spans x 14 to 20 and is 8 high.
    Open([](Level& yard) { AddGround(yard, 14, 20, 8); });
    game.Type("hagdan");
    game.Drag("Stairs(Clone)", Vec2{16, 2});

    EXPECT_NEAR(game.Find("Stairs(Clone)").Position().x, Start, 0.05);
    EXPECT_NEAR(BottomOf("Stairs(Clone)"), 0, 0.1);
}

TEST_F(Dragging, AToolDroppedDownAChasmWhoseBankIsShutOffComesToDudesFeet) {
    Open([](Level& yard) {
        // The zone's return point (30, 0) lies inside the block added next, from x 20 to 40 and y
        // -1 to 12. A tool sent there would be out of reach, so it has to end near Start.
        AddRespawnZone(yard, {{14, 0}, {17, 3}}, {30, 0});
        AddGround(yard, {{20, -1}, {40, 12}});  // a barrier that walls off the bank
    });
    game.Type("panungkit");
    game.Drag("Panungkit(Clone)", Vec2{15.5f, 1});
    game.Run(1);

    EXPECT_NEAR(game.Find("Panungkit(Clone)").Position().x, Start, 1);
}

TEST_F(Dragging, OnlyABridgeSnapsToABridgePointAndThenCarriesDude) {
    Open([](Level& yard) { AddBridgePoint(yard, {14, 1.2f}); });
    game.Type("trampolin");
    game.Drag("Trampoline(Clone)", Vec2{16.5f, 2});
    EXPECT_NEAR(BottomOf("Trampoline(Clone)"), 0, 0.1);

    game.Type("maliit na tulay");
    // Dropped about 1.64 units from the point, the bridge must end exactly on it. Dude's feet at
    // 1.2 then prove that it bears him.
    game.Drag("Bridge(Clone)", Vec2{13, 2.5f});
    game.WalkTo(11);
    game.JumpTo(13);
    EXPECT_LT(Distance(game.Find("Bridge(Clone)").Position(), {14, 1.2f}), 0.001);
    EXPECT_NEAR(game.Feet().y, 1.2, 0.05);
}

TEST_F(Dragging, APressOnAButtonOrBesideAThingGrabsNothing) {
    Open();
    game.Type("bawang");
    Object& garlic = game.Find("Garlic(Clone)");
    const Vec2 inTheAir = garlic.Position();
    // The finger passes right across the garlic, but it came down two units beside it, and the
    // first touch decides.
    game.Swipe(OnScreen(inTheAir + Vec2{2, 0}), OnScreen(inTheAir - Vec2{1, 0}));
    EXPECT_EQ(garlic.Position(), inTheAir);

    const Vec2 button = game.Find("Up").Get<Widget>()->Bounds().Centre();
    // A kinematic body does not fall, so the garlic stays under the button. The swipe then starts
    // on both, and the button must win.
    garlic.Get<Body>()->type = BodyType::Kinematic;
    garlic.SetPosition(Camera::Main()->ScreenToWorld(button));
    const Vec2 underThePad = garlic.Position();
    game.Swipe(button, button + Vec2{300, 200});
    EXPECT_EQ(garlic.Position(), underThePad);
}

TEST_F(Dragging, ASecondFingerDragsWhileTheFirstHoldsThePad) {
    Open();
    game.Type("bawang");
    game.Hold("Left");
    game.Drag("Garlic(Clone)", Vec2{15, 3});

    EXPECT_NEAR(game.Find("Garlic(Clone)").Position().x, 15, 0.3);
    // Dude still walks left at full speed, so the drag did not take over the finger on the pad.
    EXPECT_EQ(Velocity().x, -5);
}

TEST_F(Dragging, OneFingerTakesOneOfTwoThingsAndAThingThatVanishesFreesIt) {
    Open();
    game.Type("bawang");
    game.Type("sibat");
    // Both things appear at the same spot, so one touch lands on two candidates.
    const Vec2 pile = game.Find("Spear(Clone)").Position();
    const auto finger = game.TouchDown(OnScreen(pile));
    game.TouchMove(finger, OnScreen(pile + Vec2{3, 0}));
    EXPECT_NEAR(game.Find("Garlic(Clone)").Position().x, pile.x + 3, 0.05);
    EXPECT_EQ(game.Find("Spear(Clone)").Position(), pile);

    // The garlic goes while the finger still holds it. Dragging the spear to Dude afterwards works
    // only if that grip was given up.
    game.Find("Garlic(Clone)").Destroy();
    game.Lift(finger);
    game.Drag("Spear(Clone)", game.Dude().Position());
    EXPECT_TRUE(game.CanTap("Throw"));
}

TEST_F(Dragging, WhatDudeHoldsWearsOrRidesStaysWithHim) {
    for (const auto& [word, name] : {std::pair{"panungkit", "Panungkit(Clone)"},
                                     {"bawang", "Garlic(Clone)"},
                                     {"pakpak", "Wings(Clone)"},
                                     {"ibon", "Bird(Clone)"}}) {
        SCOPED_TRACE(word);
        // A fresh yard for each word, so that nothing taken in one round affects the next.
        Open();
        game.TypeAndTake(word, name);
        const Vec2 before = game.Find(name).Position();
        game.Drag(name, Vec2{15, 3});

        EXPECT_LT(Distance(game.Find(name).Position(), before), 0.05);
        // Sharing Dude's root shows that the thing is still attached, not just close by.
        EXPECT_EQ(&game.Find(name).Root(), &game.Dude().Root());
    }
}

TEST_F(Dragging, WingsStickOnceToALooseToolButNotToAHeldOne) {
    Open();
    game.Type("patpat");
    game.Drag("Stick(Clone)", Vec2{6.5f, 1});
    // The first pair becomes the visual on the stick. The second finds the stick already winged
    // and stays a loose object, hence one of each.
    for (int pair = 0; pair < 2; ++pair) {
        game.Type("pakpak");
        game.Drag("Wings(Clone)", Vec2{6.5f, 1});
    }
    EXPECT_EQ(All("AttachedWingsVisual").size(), 1);
    EXPECT_EQ(All("Wings(Clone)").size(), 1);

    // The leftover pair is now dragged to a tool in Dude's hand. Unchanged counts mean that it did
    // not attach there.
    game.TypeAndTake("malaking panungkit", "Panungkit(Clone)");
    game.Drag("Wings(Clone)", Vec2{Start + 1.5f, 2});
    EXPECT_EQ(All("AttachedWingsVisual").size(), 1);
    EXPECT_EQ(All("Wings(Clone)").size(), 1);
}

}  // namespace
}  // namespace salita
