/*
 * Runs small scenes for a set time and checks where bodies come to be, what triggers hear and what
 * a ray hits. AddBox furnishes the scenes: a box without a body type is fixed scenery, one with a
 * type can move.
 */
#include "Physics/Physics.h"

#include "Support/Playtest.h"

namespace salita {
namespace {

class Zone : public Component {
public:
    int inside = 0;
    int stays = 0;

private:
    void OnTriggerEnter(Collider&) override { ++inside; }
    void OnTriggerStay(Collider&) override { ++stays; }
    // Counts an exit only while the other collider is alive, so the count returns to 0 only if the
    // hook runs before a destroyed visitor is gone.
    void OnTriggerExit(Collider& other) override { inside -= other.IsAlive() ? 1 : 0; }
};

class PhysicsTest : public testing::Test {
protected:
    Object& AddBox(Vec2 position, Vec2 size, std::optional<BodyType> type = {}) {
        Object& box = Scene().Add("Box", position);
        box.Add<Collider>().size = size;
        if (type) box.Add<Body>().type = *type;
        return box;
    }

    Playtest game;
};

TEST_F(PhysicsTest, BothSidesOfATriggerHearItEndHoweverItEnds) {
    const std::function<void(Object&)> ways[] = {
        [](Object& visitor) {
            visitor.SetPosition({9, 9});
        },
        [](Object& visitor) {
            visitor.local.scale = {0.1f, 0.1f};
        },
        [](Object& visitor) { visitor.SetActive(false); },
        [](Object& visitor) { visitor.Get<Collider>()->SetEnabled(false); },
        [](Object& visitor) { visitor.Get<Body>()->simulated = false; },
        [](Object& visitor) { visitor.Destroy(); },
    };
    for (const auto& leave : ways) {
        game.Build([](Scene&) {});
        Object& area = AddBox({}, {1, 1});
        area.Get<Collider>()->isTrigger = true;
        const Zone& zone = area.Add<Zone>();
        // Centres 0.8 apart with half widths of 0.5 overlap by 0.2. Shrunk to a tenth, the visitor
        // begins at 0.75, beyond the area's edge at 0.5.
        Object& visitor = AddBox({0.8f, 0}, {1, 1}, BodyType::Kinematic);
        const Ref<Zone> own = visitor.Add<Zone>();
        game.Run(1);
        EXPECT_EQ(zone.inside, 1);
        // Of the second's steps, the first enters and the other 59 stay.
        EXPECT_EQ(zone.stays, 59);

        leave(visitor);
        game.Frame();
        EXPECT_EQ(zone.inside, 0);
        // Destroying the visitor takes its own zone along, so there is then no count to read.
        EXPECT_TRUE(!own || own->inside == 0);
    }
}

TEST_F(PhysicsTest, ACarriedBodyFollowsItsCarrierAndNeverPushesIt) {
    AddBox({0, -0.5f}, {40, 1}).Get<Collider>()->friction = 0;
    Object& carrier = AddBox({0, 0.52f}, {1, 1}, BodyType::Dynamic);
    // Overlaps its carrier on purpose: if the two collided, the carrier would be pushed off its
    // course. Without friction it should travel 2 in the second, and the load keeps its lead of
    // 0.3.
    Object& load = AddBox({0.3f, 1}, {1, 1}, BodyType::Kinematic);
    load.SetParent(&carrier);
    carrier.Get<Body>()->AddImpulse({2, 0});
    game.Run(1);

    EXPECT_NEAR(carrier.Position().x, 2, 0.01);
    EXPECT_NEAR(load.Position().x, 2.3, 0.01);
}

TEST_F(PhysicsTest, AOneWayPlatformIsPassedFromBelowAndStoodOnFromAbove) {
    AddBox({0, 2}, {4, 0.3f}).Get<Collider>()->isOneWay = true;
    Object& jumper = AddBox({}, {1, 1}, BodyType::Dynamic);
    jumper.Get<Body>()->velocity = {0, 12};
    game.Run(4);
    // The platform's top is at 2 + 0.15, and the jumper's centre rests half its height above:
    // 2.65.
    EXPECT_NEAR(jumper.Position().y, 2.65, 0.05);
}

TEST_F(PhysicsTest, ARayHitsNearestFirstAndFromInside) {
    AddBox({5, 0}, {1, 1});
    AddBox({}, {1, 1});
    AddBox({3, 0}, {1, 1}).Get<Collider>()->layer = 2;
    game.Frame();

    const auto hits = Physics::RayCastAll({}, {1, 0}, 10, DefaultLayer);
    // The box around the origin counts at distance 0, the one at 3 is on another layer, and the
    // one at 5 is met at its near side, 4.5.
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[1].point.x, 4.5, 1e-4);
}

}  // namespace
}  // namespace salita
