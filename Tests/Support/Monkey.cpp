/*
 * Plays the game at random: each Act draws one habit by weight, carries it out through Player or
 * raw input events, and then runs a frame. Habits find their targets among the scene's triggers
 * and the reachable controls, turn them into points on the canvas, and send them as pointer
 * events. Fingers left down stay in restingFingers from one act to the next, until Fidget lifts or
 * forgets them. A frame can change the scene, so objects are looked up or tested again after one
 * has run.
 */
#include "Support/Monkey.h"

#include "Gameplay/Level2/Level2ToolSpawner.h"
#include "Graphics/Camera.h"
#include "Physics/Physics.h"
#include "Support/LayoutAudit.h"
#include "Support/ScreenSteps.h"
#include "Support/Watchdog.h"
#include "Ui/TextInput.h"

namespace salita {
namespace {

using Fault = FaultyTransport::Fault;

// TypeAWord joins the parts as they stand, so counts and sizes carry their own trailing space:
// "isang " + "malaking " + "hagdan" gives "isang malaking hagdan".
constexpr const char* Counts[] = {"", "", "", "isang ", "dalawang ", "three "};
constexpr const char* Sizes[] = {"", "", "malaking ", "small ", "PULA na huge "};
constexpr const char* Things[] = {"panungkit", "stick",   "trampolin", "pakpak", "ibon",  "tulay",         "bawang",
                                  "hagdan",    "tirador", "gunting",   "susi",   "sibat", "banal na tubig"};
constexpr const char* Tools[] = {"walis", "pala", "buto", "tubig", "garapon", "Palakol"};
constexpr const char* WaysPast[] = {"pakpak", "pakpak", "ibon", "hagdan", "trampolin", "tulay"};
// Awkward input for text fields: blanks, format braces, paths, quotes and control characters, a
// number beyond 32 bits, and a text of 600 letters.
const std::string Garbage[] = {"",          "   ",     "Niño Peña",          "n\u0303", "\xff\xfe\xc3", "😀 ᜐᜎᜒᜆ",
                               "{} {0} %s", "../../x", "\"\\\n\t",           "-1",      "99999999999",  "İß\u202e",
                               "a/b",       "x@y.z",   std::string(600, 'W')};

/// These lead out of a scene or throw its progress away, so they are pressed seldom.
constexpr std::string_view Setbacks[] = {"Restart",      "Home",     "Pause",   "Back",
                                         "Back to home", "Guardian", "Log out", "Map"};

// The repeated entries are weights: half of the places hold 1/60.
constexpr float FrameTimes[] = {1 / 60.0f, 1 / 60.0f, 1 / 60.0f, 1 / 144.0f, 1 / 30.0f, 1 / 12.0f};
constexpr Vec2 Screens[] = {{1280, 720}, {1024, 768}, {2400, 1080}};

// Without a camera every point becomes the default Vec2, so callers need no check of their own.
Vec2 OnScreen(Vec2 worldPoint) {
    return Camera::Main() ? Camera::Main()->WorldToScreen(worldPoint) : Vec2{};
}

enum class Kind { Loose, Fixed };

/// The triggers of the scene, apart from Dude's and those of what he holds.
std::vector<Collider*> Triggers(Kind kind) {
    auto triggers = FindAll<Collider>();
    std::erase_if(triggers, [kind, dude = FindDude()](const Collider* collider) {
        // A trigger attached to a body is loose, one without is fixed; the comparison drops those
        // that do not match the wanted kind.
        return !collider->isTrigger || (collider->AttachedBody() != nullptr) != (kind == Kind::Loose) ||
               (dude && collider->Owner().IsAtOrUnder(*dude));
    });
    return triggers;
}

std::vector<Collider*> TriggersInView(Kind kind) {
    auto triggers = Triggers(kind);
    std::erase_if(triggers, [](const Collider* collider) {
        // Judged by the centre alone: a trigger whose edge still shows is left out once its centre
        // has left the canvas.
        return !Screen::Current().Canvas().Contains(OnScreen(collider->Bounds().Centre()));
    });
    return triggers;
}

}  // namespace

void Monkey::Act() {
    struct Habit {
        void (Monkey::*act)();
        int atTheControls;  // how often, against the others
        int elsewhere;
    };
    static constexpr Habit Habits[] = {
        {&Monkey::HeadForAZone, 22, 1}, {&Monkey::TypeAWord, 12, 0},     {&Monkey::DragAThing, 16, 1},
        {&Monkey::TapAThing, 5, 1},     {&Monkey::PressAButton, 18, 50}, {&Monkey::PressTwoButtonsAtOnce, 4, 8},
        {&Monkey::FillAnInput, 1, 14},  {&Monkey::Fidget, 12, 12},       {&Monkey::Swipe, 3, 6},
        {&Monkey::Idle, 3, 5},          {&Monkey::UpsetTheSchool, 2, 3}, {&Monkey::TurnTheDevice, 1, 1},
    };
    const auto weight = IsAtTheControls() ? &Habit::atTheControls : &Habit::elsewhere;
    std::vector<Habit> lots;
    // Each habit goes in as often as its weight says. At the controls HeadForAZone fills 22 of 99
    // places, elsewhere 1 of 102; a weight of 0, as for TypeAWord elsewhere, keeps a habit out
    // altogether.
    for (const Habit& habit : Habits) lots.insert(lots.end(), habit.*weight, habit);
    (this->*AnyOf(lots).act)();
    Frame();
}

void Monkey::FindTheWayOut() {
    // Ends a standing fault that UpsetTheSchool may have left and releases held answers, so that a
    // screen waiting for the school can go on.
    game.School().InjectAlways(Fault::None);
    game.School().Release();
    const std::string scene = ActiveSceneName();
    for (int tries = 0; ActiveSceneName() == scene && !IsAtTheControls(); ++tries) {
        if (tries == 1000) game.Fail("no button leads out of here");
        game.GetEngine().input.Post(Input::FocusLost{});  // a finger that rests on a button keeps it from clicking
        if (Chance(0.1f)) Swipe();
        // Setbacks are wanted here, since "Back" or "Home" may be the one way out.
        if (const auto point = AnyButton(true)) Tap(*point);
        Wait(0.1f);
    }
}

void Monkey::HeadForAZone() {
    const Ref<Object> dude = FindDude();
    const auto zones = Triggers(Chance(0.8f) ? Kind::Fixed : Kind::Loose);
    if (!dude || zones.empty()) return;

    // The further right of two: that is where a level goes on.
    const Vec2 one = AnyOf(zones)->Bounds().Centre(), other = AnyOf(zones)->Bounds().Centre();
    const Vec2 goal = one.x > other.x || Chance(0.3f) ? one : other;
    const bool minds = Chance(0.8f);  // or else it keeps the keys down under a panel
    float nearest = Distance(dude->Position(), goal);
    // Stops after eight steps in a row without progress, or forty in all, so a zone that cannot be
    // reached does not hold up the run.
    for (int stalls = 0, steps = 0; dude && nearest > 0.4f && stalls < 8 && steps < 40; ++steps) {
        if (minds && !IsAtTheControls()) break;
        // Type sometimes leaves out Enter, and an input may still have the focus when the steering
        // begins.
        if (TextInput::Focused()) game.PressKey(Key::Enter);
        if (!dude) break;
        Steer(goal - dude->Position());
        if (stalls > 0 || Chance(0.1f)) game.SetKey(Key::Space, true);
        Wait(0.15f);
        game.SetKey(Key::Space, false);
        if (!dude) break;
        const float distance = Distance(dude->Position(), goal);
        // A step must beat the best distance by more than 0.1. From 5.0, reaching 4.95 is a stall,
        // though 4.95 becomes the new best; reaching 4.8 sets the count back to 0.
        stalls = distance < nearest - 0.1f ? 0 : stalls + 1;
        nearest = std::min(nearest, distance);
        // Tried once in a row of stalls, at the fourth, which leaves four more steps to show
        // whether it helped.
        if (stalls == 4 && IsAtTheControls()) GetPastAnObstacle();
    }
    // Otherwise the keys stay down into the next act.
    if (Chance(0.8f)) Steer({});
}

void Monkey::GetPastAnObstacle() {
    Steer({});
    Type(AnyOf(WaysPast));
    Wait(0.3f);
    // Searched after the wait, whose frames give the typed thing time to appear.
    const auto things = TriggersInView(Kind::Loose);
    if (!things.empty() && FindDude()) Drag(OnScreen(things.back()->Position()), OnScreen(FindDude()->Position()));
}

void Monkey::Steer(Vec2 gap) {
    constexpr float Near = 0.3f;
    // Sets all four keys each time, so a new gap also lets go of the old direction and an empty
    // gap releases everything. A gap of {0.5, -0.1} holds Right alone.
    game.SetKey(Key::Left, gap.x < -Near);
    game.SetKey(Key::Right, gap.x > Near);
    game.SetKey(Key::Down, gap.y < -Near);
    game.SetKey(Key::Up, gap.y > Near);
}

void Monkey::TypeAWord() {
    if (FindFirst<Level2ToolSpawner>() && Chance(0.5f)) return Type(AnyOf(Tools));
    std::string phrase = AnyOf(Counts);
    phrase += AnyOf(Sizes);
    phrase += Chance(0.9f) ? AnyOf(Things) : AnyText();
    Type(phrase);
}

void Monkey::Type(const std::string& text) {
    if (const Object* note = FindByName("Note")) Tap(note->Get<Widget>()->Bounds().Centre());
    game.TypeText(text);
    if (Chance(0.95f)) game.PressKey(Key::Enter);
}

void Monkey::FillAnInput() {
    game.PressKey(Chance(0.2f) ? Key::Enter : Key::Tab);
    const TextInput* input = TextInput::Focused();
    if (!input) return;

    const std::map<std::string, std::string> answers{{"Email", ScreenSteps::DemoEmail},
                                                     {"Password", ScreenSteps::DemoPassword},
                                                     {"Class code", ScreenSteps::DemoClassCode},
                                                     {"Name", "Lito Cruz"},
                                                     {"Age", "10"}};
    // Looked up by the input's name; one that is not listed gets random text.
    const auto answer = answers.find(input->Name());
    if (Chance(0.9f)) {
        // One time in ten this is skipped and the old text stays.
        for (auto left = input->Text().size(); left > 0; --left) game.SetKey(Key::Backspace, true);
    }
    game.TypeText(answer != answers.end() && Chance(0.8f) ? answer->second : AnyText());
}

void Monkey::DragAThing() {
    const auto things = TriggersInView(Chance(0.8f) ? Kind::Loose : Kind::Fixed);
    const auto zones = TriggersInView(Kind::Fixed);
    if (things.empty()) return;

    Vec2 to = AnyPoint();
    if (FindDude() && Chance(0.4f)) {
        const Vec2 beside{Between(-2, 2), Between(-2, 2)};
        // A factor of 0 drops the thing right on Dude, a factor of 1 up to two world units away on
        // each axis.
        to = OnScreen(FindDude()->Position() + beside * (Chance(0.6f) ? 0.0f : 1.0f));
    } else if (!zones.empty() && Chance(0.5f)) {
        to = AnyPointOn(*AnyOf(zones));
    } else if (Chance(0.2f)) {
        // Stretches the canvas threefold about its middle: on a width of 1280, 0 becomes -1280,
        // 640 stays and 1280 becomes 2560. Only TouchDown keeps points on the canvas, so the moves
        // do go outside.
        to = to * 3 - Screen::Current().Canvas().Size();  // a mouse can leave the window
    }
    Drag(AnyPointOn(*AnyOf(things)), to);
}

void Monkey::Swipe() {
    const Vec2 from = AnyPoint();
    Drag(from, AnyPoint());
}

void Monkey::Drag(Vec2 from, Vec2 to) {
    Finger finger = TouchDown(from);
    Frame();
    const float stride = Between(0.05f, 1);
    // The last share may pass 1: a stride of 0.4 sends moves at 0.4, 0.8 and 1.2.
    for (float share = 0; share < 1;) {
        finger.point = Lerp(from, to, share += stride);
        Post(Phase::Move, finger);
        Frame();
        // Comes from other fingers or keys while this one is still down, so habits overlap in the
        // middle of a drag.
        if (Chance(0.02f)) PressAButton();
        if (Chance(0.02f)) Fidget();
    }
    // The finger never gets its Up here; it is kept so that Fidget can move or lift it later.
    if (Chance(0.05f)) return restingFingers.push_back(finger);
    Post(Phase::Up, finger);
    Frame();
}

void Monkey::TapAThing() {
    const auto zones = TriggersInView(Kind::Fixed);
    Tap(zones.empty() ? AnyPoint() : AnyPointOn(*AnyOf(zones)));
}

void Monkey::PressAButton() {
    const auto point = AnyButton();
    if (!point) return Wait(0.2f);
    if (Chance(0.08f)) return restingFingers.push_back(TouchDown(*point));
    do {
        // The point is not looked up again, so a repeated tap may land on whatever the first one
        // opened.
        Tap(*point);
    } while (Chance(0.2f));
}

void Monkey::PressTwoButtonsAtOnce() {
    // Two separate draws, so both fingers may land on the same button.
    const auto one = AnyButton(), other = AnyButton();
    if (!one || !other) return;
    const Finger first = TouchDown(*one), second = TouchDown(*other);
    Frame();
    Post(Phase::Up, first);
    if (Chance(0.2f)) game.SetKey(Key::Enter, true);
    // Mostly skipped, so that both fingers lift within the same frame.
    if (Chance(0.3f)) Frame();
    Post(Phase::Up, second);
}

void Monkey::Fidget() {
    Input& input = game.GetEngine().input;
    if (Chance(0.4f) && !restingFingers.empty()) {
        Finger& finger = restingFingers.front();
        if (Chance(0.5f)) finger.point = AnyPoint();
        if (Chance(0.3f)) return Post(Phase::Move, finger);
        Post(Phase::Up, finger);
        restingFingers.erase(restingFingers.begin());
    } else if (Chance(0.15f)) {
        restingFingers.push_back(TouchDown(AnyPoint()));
    } else if (Chance(0.15f)) {
        input.Post(Input::FocusLost{});
        // Forgotten without an Up, since losing the focus stands for the end of their touches.
        restingFingers.clear();
    } else if (Chance(0.1f)) {
        input.Post(Input::WheelEvent{AnyPoint(), {Between(-9, 9), Between(-9, 9)}});
    } else if (Chance(0.15f)) {
        input.Post(Input::TextEvent{AnyText(), Chance(0.5f)});
    } else {
        // The remainder stays below Key::Count, so the cast yields a key that comes before it.
        const auto key = static_cast<Key>(generator() % static_cast<unsigned>(Key::Count));
        game.SetKey(key, true);
        Wait(Between(0, 0.6f));
        game.SetKey(key, false);
    }
}

void Monkey::Idle() {
    // Stays in force after this act, until the next Idle draws another.
    frameTime = AnyOf(FrameTimes);
    Wait(Between(0, 2));
}

void Monkey::UpsetTheSchool() {
    constexpr Fault Faults[] = {Fault::Fail, Fault::Drop, Fault::DropAnswer, Fault::Hold};
    FaultyTransport& school = game.School();
    // Four times in five this clears the standing fault, so the school is not out of order for
    // good.
    school.InjectAlways(Chance(0.2f) ? AnyOf(Faults) : Fault::None);
    const Fault fault = AnyOf(Faults);
    // The cast drops the fraction: 1.9 gives 1 and 4.9 gives 4.
    school.Inject(fault, static_cast<int>(Between(1, 5)));
    if (Chance(0.7f)) school.Release();
}

void Monkey::TurnTheDevice() {
    game.GetEngine().screen.pixels = AnyOf(Screens);
}

void Monkey::Tap(Vec2 point) {
    const Finger finger = TouchDown(point);
    // Down and Up fall in different frames, so the game gets to see the finger resting.
    Frame();
    Post(Phase::Up, finger);
    Frame();
}

Monkey::Finger Monkey::TouchDown(Vec2 point) {
    // A fresh id for each touch keeps it apart from the fingers that still rest.
    const Finger finger{++lastFingerId, Screen::Current().Canvas().Nearest(point)};
    Post(Phase::Down, finger);
    return finger;
}

void Monkey::Post(Phase phase, const Finger& finger) {
    game.GetEngine().input.Post(Input::PointerEvent{phase, finger.id, finger.point});
}

void Monkey::Frame() {
    const float oddTime = Chance(0.3f) ? 0 : Between(0, 0.4f);
    // About one frame in a hundred has an odd length, either none at all or up to 0.4 seconds, as
    // after a hitch.
    game.Frame(Chance(0.01f) ? oddTime : frameTime);
}

void Monkey::Wait(float seconds) {
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) Frame();
}

std::optional<Vec2> Monkey::AnyButton(bool wantsOut) {
    auto controls = ReachableControls();
    // Can leave nothing to press, in which case the caller gets no point even though a setback was
    // in reach.
    if (!wantsOut && Chance(0.85f))
        std::erase_if(controls,
                      [](const Widget* control) { return std::ranges::count(Setbacks, control->Name()) > 0; });
    return controls.empty() ? std::nullopt : std::optional(AnyOf(controls)->Bounds().Centre());
}

std::string Monkey::AnyText() {
    return AnyOf(Garbage);
}

Vec2 Monkey::AnyPoint() {
    return Screen::Current().Canvas().At({Between(0, 1), Between(0, 1)});
}

Vec2 Monkey::AnyPointOn(const Collider& collider) {
    // Keeps to the middle three fifths of the bounds, away from the edges: on a width of 10,
    // between 2 and 8.
    return OnScreen(collider.Bounds().At({Between(0.2f, 0.8f), Between(0.2f, 0.8f)}));
}

float Monkey::Between(float lowest, float highest) {
    return std::uniform_real_distribution(lowest, highest)(generator);
}

}  // namespace salita
