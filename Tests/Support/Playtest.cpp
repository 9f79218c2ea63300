/*
 * Runs a whole Game without a window, one frame at a time, and feeds it posted input events. Start
 * builds the Game over the playtest's folder, at construction and again on Restart, so saved files
 * outlive a game. Touches and typed text are queued in the engine's input and take effect in
 * Frame, which settles the cloud, advances the engine and then calls the observers. The waiting
 * methods repeat Frame until a condition holds, or end in Fail, which throws. Controls are looked
 * up by name as late as possible, in PlaceOf, and pressed through the same pointer events as bare
 * points.
 */
#include "Support/Playtest.h"

#include "Core/Assets.h"
#include "Core/Text.h"
#include "Embedded/EmbeddedSchool.h"
#include "Graphics/Snapshot.h"
#include "StudentSystem/PreferenceKeys.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Support/LayoutAudit.h"
#include "Support/SceneAssets.h"
#include "Ui/Label.h"
#include "Ui/TextInput.h"

namespace salita {
namespace {

using Phase = Input::PointerEvent::Phase;

constexpr float FrameTime = Time::PhysicsStep;
constexpr float PatienceForAButton = 5;  // seconds

// Rounds to the nearest whole frame: 0.3 s at 60 frames a second is 18 frames, and anything under
// half a frame is none.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / FrameTime));
}

}  // namespace

Playtest::Playtest(Vec2 screenPixels, unsigned seed) : pixels(screenPixels), randomSeed(seed) {
    Start();
}

Playtest::~Playtest() = default;

void Playtest::Start() {
    auto transport = std::make_unique<FaultyTransport>(OpenEmbeddedSchool(Folder()));
    // The game takes ownership of the transport in the next statement, so the plain pointer must
    // be taken first. It is good only as long as this game lives.
    school = transport.get();
    game = std::make_unique<Game>(Folder(), std::move(transport), randomSeed);
    SceneAssets::GameStarted();
    // The cloud reads the engine's clock instead of the machine's, so its timing follows the
    // game's. The captured reference points into the Game and must not outlive it.
    game->cloud.SetClock([&clock = game->engine.runtime.clock] { return CloudClient::Duration(clock.realNow); });

    Engine& engine = game->engine;
    engine.screen.pixels = pixels;
    // Sounds and addresses are collected in the playtest, so what was noted before a Restart is
    // still there after it.
    engine.mixer.played.Add(listener, [this](const Sound& sound) { sounds.push_back(sound.Name()); });
    engine.browser.opener = [this](const std::string& address) { addresses.push_back(address); };
}

void Playtest::Restart() {
    // The old game must be gone before Start makes the next, or both would have the same folder
    // open for a while. Held fingers are forgotten with it, because the new game never saw them go
    // down.
    game.reset();
    fingers.clear();
    Start();
}

void Playtest::StartAsNewStudent() {
    CloudClient& cloud = game->cloud;
    // Both callbacks use locals of this method by reference, which holds because the wait below
    // keeps the method running until the sign-in is through. The uid written afterwards exists
    // only from then on.
    cloud.FindDemoAccount(NoOwner,
                          [&](const auto& account) { cloud.SignIn(account->email, account->password, NoOwner, {}); });
    WaitUntil("the demo guardian's sign-in", [&] { return cloud.CurrentUser().has_value(); });

    game->preferences.SetString(PreferenceKey::CurrentGuardianUid, cloud.CurrentUser()->uid);
    game->preferences.SetInt(PreferenceKey::IsGuardianLoggedIn, 1);
    game->preferences.SetString(PreferenceKey::SelectedStudentCloudId, StudentId);
    StudentAccountDatabase::SaveOrUpdateCloudStudent({.studentId = StudentId,
                                                      .studentName = "Maya Cruz",
                                                      .avatarType = "Girl",
                                                      .parentUid = cloud.CurrentUser()->uid,
                                                      .classroomId = "rizal"});
    StudentAccountDatabase::SetActiveStudent(StudentId);
    Frame();
}

void Playtest::Open(std::string_view sceneName) {
    if (!CanLoadScene(sceneName)) Fail(fmt::format("there is no scene '{}'", sceneName));
    LoadScene(sceneName);
    Frame();
}

void Playtest::Build(std::function<void(Scene&)> build, std::string sceneName) {
    auto& scenes = game->engine.runtime.scenes;
    // Put in front, so that it is found before a scene of the game's with the same name. The list
    // belongs to this Game, so a Restart drops the scene.
    scenes.insert(scenes.begin(), {sceneName, std::move(build)});
    Open(sceneName);
}

void Playtest::Frame(float seconds) {
    // Pending requests are settled before the engine moves on, so an answer lands in the same
    // frame however slow the machine is.
    if (game->cloud.HasPending()) game->cloud.WaitUntilIdle(std::chrono::seconds(120));
    game->engine.Frame(seconds);
    SceneAssets::AfterFrame(game->engine);
    // Comes last, so that the hook sees the world as the frame left it.
    if (afterFrame) afterFrame();
}

void Playtest::Run(float seconds) {
    for (int frame = 0; frame < FramesIn(seconds); ++frame) Frame();
}

// Checks before each frame and once more after the last: 3 s is 180 frames and up to 181 checks.
// When the condition holds already, no game time passes.
bool Playtest::RunUntil(const std::function<bool()>& holds, float seconds) {
    for (int frame = 0; frame < FramesIn(seconds); ++frame) {
        if (holds()) return true;
        Frame();
    }
    return holds();
}

void Playtest::WaitUntil(std::string_view what, const std::function<bool()>& holds, float seconds) {
    if (!RunUntil(holds, seconds)) Fail(fmt::format("waited {} s in vain for {}", seconds, what));
}

void Playtest::WaitForScene(std::string_view name, float seconds) {
    const auto isOpen = [&] { return ActiveSceneName() == name; };
    WaitUntil(fmt::format("the scene '{}'", name), isOpen, seconds);
}

void Playtest::WaitForText(std::string_view text, float seconds) {
    const auto isShown = [&] { return Shows(text); };
    WaitUntil(fmt::format("the text '{}'", text), isShown, seconds);
}

void Playtest::WaitForButton(std::string_view name, float seconds) {
    const auto isThere = [&] { return CanTap(name); };
    WaitUntil(fmt::format("the button '{}'", name), isThere, seconds);
}

void Playtest::Post(Phase phase, Finger finger, Vec2 point) {
    // Remembers where the finger is, so that Lift can release it there without being told.
    fingers[finger] = point;
    game->engine.input.Post(Input::PointerEvent{phase, finger, point});
}

Playtest::Finger Playtest::TouchDown(Vec2 point) {
    if (!Screen::Current().Canvas().Contains(point)) Fail(fmt::format("({}, {}) is off the screen", point.x, point.y));
    // The number goes up before it is used, so the first finger is 1 and no number comes back,
    // even after a Restart. The frame lets the game see the press before any move or release.
    Post(Phase::Down, ++lastFinger, point);
    Frame();
    return lastFinger;
}

void Playtest::TouchMove(Finger finger, Vec2 point) {
    // Unlike a press, a move may aim beyond the edge: the finger then stops at the nearest point
    // of the canvas.
    Post(Phase::Move, finger, Screen::Current().Canvas().Nearest(point));
    Frame();
}

void Playtest::Lift(Finger finger) {
    Post(Phase::Up, finger, fingers.at(finger));
    // Must follow the Post, which looks up the last point and writes the entry anew. Lifting a
    // finger that is not down throws from the lookup above.
    fingers.erase(finger);
    Frame();
}

void Playtest::TapAt(Vec2 point) {
    Lift(TouchDown(point));
}

void Playtest::Swipe(Vec2 from, Vec2 to, float seconds) {
    const Finger finger = TouchDown(from);
    // Counts from 1 so that the last move lands exactly on the target: 0.3 s makes 18 moves of an
    // eighteenth each. With no frames to move in, the swipe is a mere tap.
    for (int frame = 1; frame <= FramesIn(seconds); ++frame) {
        TouchMove(finger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(FramesIn(seconds))));
    }
    Lift(finger);
}

void Playtest::Pinch(Vec2 centre, float fromSpan, float toSpan) {
    constexpr int Steps = 12;
    const Finger left = TouchDown(centre - Vec2{fromSpan / 2, 0}), right = TouchDown(centre + Vec2{fromSpan / 2, 0});
    for (int step = 1; step <= Steps; ++step) {
        const Vec2 half{Lerp(fromSpan, toSpan, static_cast<float>(step) / Steps) / 2, 0};
        // Posted without a frame of its own, so that both fingers move in the frame that TouchMove
        // runs. From a span of 100 to 220, the first step makes the span 110, with each finger 55
        // from the centre.
        Post(Phase::Move, left, centre - half);
        TouchMove(right, centre + half);
    }
    Post(Phase::Up, left, fingers.at(left));
    Lift(right);
}

void Playtest::TurnWheel(Vec2 point, float notches) {
    game->engine.input.Post(Input::WheelEvent{point, {0, notches}});
    Frame();
}

// Takes the first reachable control whose object name, or the whole text of a label inside it,
// equals the name. A disabled button is passed over, while a control without a Button, such as a
// text input, counts.
std::optional<Vec2> Playtest::PlaceOf(std::string_view name) const {
    for (const Widget* control : ReachableControls()) {
        const auto* button = control->Get<Button>();
        if (button && !button->interactable) continue;
        const auto labels = control->Owner().GetAllInChildren<Label>();
        if (control->Name() == name || std::ranges::count(labels, name, &Label::text) > 0) {
            return control->Bounds().Centre();
        }
    }
    return std::nullopt;
}

bool Playtest::CanTap(std::string_view name) const {
    return PlaceOf(name).has_value();
}

Playtest::Finger Playtest::Hold(std::string_view name) {
    WaitForButton(name, PatienceForAButton);
    // Looked up again after the wait, since the control may have moved meanwhile. No frame runs in
    // between, so it is still there.
    return TouchDown(*PlaceOf(name));
}

void Playtest::Tap(std::string_view name) {
    Lift(Hold(name));
}

void Playtest::Press(std::string_view name, float seconds) {
    const Finger finger = Hold(name);
    Run(seconds);
    Lift(finger);
}

void Playtest::SetKey(Key key, bool isDown) {
    // Only queues the event; it takes effect with the next frame, which lets several keys arrive
    // together.
    game->engine.input.Post(Input::KeyEvent{key, isDown});
}

void Playtest::PressKey(Key key) {
    SetKey(key, true);
    SetKey(key, false);
    Frame();
}

void Playtest::TypeText(std::string text) {
    // Copied before the text is moved into the event.
    typed.push_back(text);
    game->engine.input.Post(Input::TextEvent{std::move(text)});
    Frame();
}

void Playtest::Fill(std::string_view inputName, std::string text) {
    Tap(inputName);
    if (!TextInput::Focused()) Fail(fmt::format("'{}' did not take the focus", inputName));
    // One Backspace for each character, not each byte: an "ñ" takes two bytes but one key press.
    // They all reach the input in the same frame as the new text.
    for (auto left = Decode(TextInput::Focused()->Text()).size(); left > 0; --left) SetKey(Key::Backspace, true);
    TypeText(std::move(text));
}

std::string Playtest::VisibleText() const {
    std::string text;
    for (const Graphic* graphic : FindAll<Graphic>()) {
        const auto* label = dynamic_cast<const Label*>(graphic);
        const auto* input = dynamic_cast<const TextInput*>(graphic);
        if ((!label && !input) || !IsOnScreen(*graphic->Get<Widget>())) continue;
        text +=
            (label ? Encode(Decode(label->text).substr(0, label->maxVisibleCharacters)) : input->ShownText()) + "\n";
    }
    return text;
}

Object& Playtest::Find(std::string_view name) {
    Object* object = FindByName(name);
    if (!object) Fail(fmt::format("there is no object '{}'", name));
    return *object;
}

void Playtest::SavePicture(const std::string& name) {
    if (!savedPictures.insert(name).second) return;  // a replay keeps the pictures of the first play
    const auto file = AssetPath("").parent_path().parent_path() / "screens" / (name + ".png");
    SaveSnapshot(file, [this](Painter& painter) { game->engine.Draw(painter); });
}

void Playtest::Screenshot(const std::string& name) {
    if (!takesScreenshots) return;
    SavePicture(name);
    for (const Vec2 shape : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
        // No frame runs in this loop, so each shape shows the same moment of the game. A flaw is
        // recorded without throwing, so the other shapes are still checked and the real size comes
        // back at the end.
        game->engine.screen.pixels = shape;
        for (const auto& flaw : LayoutFlaws(typed))
            ADD_FAILURE() << name << " at " << shape.x << "×" << shape.y << ": " << flaw;
        if (std::getenv("SALITA_ALL_SCREENS")) SavePicture(fmt::format("{}x{}/{}", shape.x, shape.y, name));
    }
    game->engine.screen.pixels = pixels;
}

void Playtest::Fail(const std::string& what) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // A parameterized test has a slash in its name, which would make a subfolder: "Walks/0" is
    // saved as "Walks-0". There is no current test while the framework sets up or tears down
    // around them.
    const std::string picture = "failed/" + ReplaceAll(test ? test->name() : "unnamed", "/", "-");
    SavePicture(picture);
    throw std::runtime_error(fmt::format("In {}: {}. See build/screens/{}.png, which shows:\n{}", ActiveSceneName(),
                                         what, picture, VisibleText()));
}

}  // namespace salita
