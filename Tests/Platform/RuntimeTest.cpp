/*
 * Checks the order of component hooks, the making of copies, the clocks, the life of coroutine
 * routines and the change of a parent. Witness components and the fixture's Note routine write
 * into one list, which Heard hands over and empties, so the order of its entries is what most
 * tests compare.
 */
#include "Engine/Template.h"
#include "Support/Playtest.h"

namespace salita {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down every hook that it gets, and runs any routine that it is given.
class Witness : public Component {
public:
    // May stay null, as in the witness from AddWitness, which then only runs routines and notes no
    // hooks.
    std::vector<std::string>* heard = nullptr;
    std::string setting;

    using Component::StartRoutine;

private:
    void Note(const std::string& hook) const {
        if (heard) heard->push_back(hook + setting);
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class RuntimeTest : public testing::Test {
protected:
    Witness& AddWitness() {
        game.Build([](Scene& scene) { scene.Add("Witness").Add<Witness>(); });
        return *FindFirst<Witness>();
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    // The text is taken by value because the coroutine lives on after the call that made it.
    Routine Note(Wait wait, std::string what) {
        co_await wait;
        heard.push_back(what);
    }

    // Declared before the game, so that it is still there while the game and its routines are torn
    // down.
    std::vector<std::string> heard;
    Playtest game;
};

TEST_F(RuntimeTest, AComponentLivesFromItsFirstSwitchingOnToItsDestruction) {
    Ref<Object> parent;
    Ref<Witness> witness;
    game.Build([&](Scene& scene) {
        parent = scene.Add("Parent");
        // Switched off before the child exists, so adding the witness sets off no hook.
        parent->SetActive(false);
        witness = parent->AddChild("Child").Add<Witness>();
        witness->heard = &heard;
    });
    EXPECT_THAT(Heard(), IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("create", "enable"));
    // Switched off and on again before any frame has run: start waits for a frame and is heard
    // once, while create is not repeated.
    parent->SetActive(false);
    parent->SetActive(true);
    game.Run(1);
    EXPECT_THAT(Heard(), ElementsAre("disable", "enable", "start"));

    parent->Destroy();
    EXPECT_THAT(Heard(), ElementsAre("disable", "destroy"));
    EXPECT_FALSE(witness);
    EXPECT_FALSE(FindFirst<Witness>(Search::Everything));
}

TEST_F(RuntimeTest, ACopyIsWiredAndCreatedWhenItsCallReturns) {
    // The function wires the copy before its hooks run, so even the create note bears the setting.
    // No start is heard, as no frame has passed.
    const Template bird{"Bird", [&](Object& copy) {
                            auto& witness = copy.Add<Witness>();
                            witness.heard = &heard;
                            witness.setting = " wired";
                        }};
    EXPECT_EQ(bird.Spawn({}).name, "Bird(Clone)");
    EXPECT_THAT(Heard(), ElementsAre("create wired", "enable wired"));
}

TEST_F(RuntimeTest, APauseStopsGameTimeAndStepsButNotFrames) {
    Witness& witness = AddWitness();
    Time::SetScale(0);
    witness.StartRoutine(Note(Seconds(0.5f), "game"));
    witness.StartRoutine(Note(NextPhysicsStep(), "step"));
    witness.StartRoutine(Note(RealSeconds(0.5f), "real"));
    witness.StartRoutine(Note(NextFrame(), "frame"));
    game.Run(1);
    // At scale 0 only the waits for a frame and for real time end. The other two are still pending
    // and finish once time runs again, the physics step well before the half second.
    EXPECT_THAT(Heard(), ElementsAre("frame", "real"));

    Time::SetScale(1);
    game.Run(0.5f);
    EXPECT_THAT(Heard(), ElementsAre("step", "game"));
}

TEST_F(RuntimeTest, AStallCountsInFullOnlyOnTheRealClock) {
    // A single frame of 30 seconds: the real clock takes it whole, the game clock less than half a
    // second.
    game.GetEngine().Frame(30);
    EXPECT_EQ(Time::RealNow(), 30);
    EXPECT_LT(Time::Now(), 0.5);
}

// Ends the object whose component runs this very routine, when given that owner.
Routine DestroyOwnObject(Object* object) {
    co_await NextFrame();
    object->Destroy();
}

// The note is written only if the inner routine ends and control comes back here, so a missing
// "outer" shows that the chain was cut.
Routine NoteAfter(Routine inner, std::vector<std::string>* heard) {
    co_await inner;
    heard->emplace_back("outer");
}

TEST_F(RuntimeTest, ARoutineEndsWithItsObjectEvenFromWithin) {
    Witness& witness = AddWitness();
    const auto finished = witness.StartRoutine(NoteAfter(Note(NextFrame(), "inner"), &heard));
    witness.StartRoutine(NoteAfter(DestroyOwnObject(&witness.Owner()), &heard));
    const auto cutShort = witness.StartRoutine(Note(Seconds(1), "never"));
    EXPECT_TRUE(finished && cutShort);

    game.Run(2);
    // The one "outer" is from the first routine. The second destroys its owner before it can come
    // back to its note, and the third is cut off in its wait.
    EXPECT_THAT(Heard(), ElementsAre("inner", "outer"));
    EXPECT_FALSE(finished || cutShort);
}

// Ends without ever waiting, so each co_await of it finishes at once.
Routine Count(int* count) {
    ++*count;
    co_return;
}

Routine CountTimes(int* count, int times) {
    for (int i = 0; i < times; ++i) co_await Count(count);
}

// Each hand-over returns to the routine's runner, as a browser's WebAssembly may lack the tail calls that would
// otherwise keep the stack flat: resumed one inside the other, these would overflow it.
TEST_F(RuntimeTest, RoutinesThatEndAtOnceHandBackWithinTheFrameHoweverMany) {
    Witness& witness = AddWitness();
    int count = 0;
    witness.StartRoutine(NoteAfter(CountTimes(&count, 200'000), &heard));
    // Nothing in the chain waits, so it has all run by the time StartRoutine returns, with no
    // frame in between.
    EXPECT_EQ(count, 200'000);
    EXPECT_THAT(Heard(), ElementsAre("outer"));
}

TEST_F(RuntimeTest, ANewParentLeavesTheWorldPoseAsItWas) {
    Scene scene;
    Object& parent = scene.Add("Parent");
    // Moved, turned a quarter and mirrored, so the child's local pose has to change for its world
    // pose to stay. The scales are equal in size, which keeps the child free of a skew that
    // position, rotation and scale could not express.
    parent.local = {{3, 1}, 90, {-2, 2}};
    Object& child = scene.Add("Child");
    child.local = {{1, 5}, 30, {1.5f, 1.5f}};

    child.SetParent(&parent);
    EXPECT_LT(Distance(child.Position(), {1, 5}), 1e-4);
    EXPECT_NEAR(child.WorldPose().rotation, 30, 1e-4);
    EXPECT_EQ(child.WorldPose().scale, (Vec2{1.5f, 1.5f}));
}

}  // namespace
}  // namespace salita
