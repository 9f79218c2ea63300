#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "Engine/Time.h"
#include "Game.h"
#include "Support/FaultyTransport.h"
#include "Support/LogWatch.h"
#include "Support/TemporaryFolder.h"

namespace salita {

/// The real game without a window, on a fixed clock of 60 frames a second, a seeded random source and a demo school of
/// its own. Input goes in as a player's would: a button that is hidden, covered or off the screen cannot be pressed.
///
/// What cannot be done throws, after saving a picture under build/screens/failed. Any warning or error in the log
/// fails the test unless `log` expects it.
class Playtest {
public:
    using Finger = int;

    static constexpr char StudentId[] = "student-maya";

    LogWatch log;
    std::function<void()> afterFrame;
    bool takesScreenshots = true;

    explicit Playtest(Vec2 screenPixels = Screen::LeastCanvas, unsigned seed = 1);
    ~Playtest();

    Engine& GetEngine() { return game->engine; }
    FaultyTransport& School() { return *school; }
    const std::filesystem::path& Folder() const { return folder.Path(); }

    /// Quits, and starts again with the same files and the same school. No scene is open afterwards.
    void Restart();

    /// Signs the demo guardian in and makes `StudentId`, who has not played yet, the active student, without the
    /// screens for that.
    void StartAsNewStudent();

    void Open(std::string_view sceneName);

    /// Opens a scene made for one test. A name that the game has replaces that scene.
    void Build(std::function<void(Scene&)> build, std::string sceneName = "Test scene");

    // Time. The school answers within a frame, unless a request is held.
    void Frame(float seconds = Time::PhysicsStep);
    void Run(float seconds);
    bool RunUntil(const std::function<bool()>& holds, float seconds);
    void WaitUntil(std::string_view what, const std::function<bool()>& holds, float seconds = 20);
    void WaitForScene(std::string_view name, float seconds = 30);
    void WaitForText(std::string_view text, float seconds = 20);
    void WaitForButton(std::string_view name, float seconds = 20);

    // Fingers, at points of the canvas. Each of these takes one frame or more.
    Finger TouchDown(Vec2 point);
    void TouchMove(Finger finger, Vec2 point);
    void Lift(Finger finger);
    void TapAt(Vec2 point);
    void Swipe(Vec2 from, Vec2 to, float seconds = 0.3f);
    void Pinch(Vec2 centre, float fromSpan, float toSpan);
    void TurnWheel(Vec2 point, float notches);

    // Buttons and text inputs, by their object's name or their caption. Tap and Hold wait a moment for them to appear.
    bool CanTap(std::string_view name) const;
    void Tap(std::string_view name);
    Finger Hold(std::string_view name);
    void Press(std::string_view name, float seconds);

    void SetKey(Key key, bool isDown);
    void PressKey(Key key);
    void TypeText(std::string text);

    /// Taps a text input, deletes what it holds and types.
    void Fill(std::string_view inputName, std::string text);

    /// The texts of every label and input that is on the screen, a line each.
    std::string VisibleText() const;
    bool Shows(std::string_view text) const { return VisibleText().find(text) != std::string::npos; }

    /// A switched-on object of the scene; throws when there is none.
    Object& Find(std::string_view name);

    /// What has been played and opened so far.
    const std::vector<std::string>& Sounds() const { return sounds; }
    const std::vector<std::string>& OpenedAddresses() const { return addresses; }

    /// Saves build/screens/`name`.png, and fails the test on any flaw of the layout at 16:9, 4:3 or 20:9. With
    /// SALITA_ALL_SCREENS set in the environment, it saves the picture in those other shapes too.
    void Screenshot(const std::string& name);

    /// The picture alone.
    void SavePicture(const std::string& name);

    [[noreturn]] void Fail(const std::string& what);

private:
    void Start();
    void Post(Input::PointerEvent::Phase phase, Finger finger, Vec2 point);
    std::optional<Vec2> PlaceOf(std::string_view name) const;

    TemporaryFolder folder;
    Vec2 pixels;
    unsigned randomSeed;
    FaultyTransport* school = nullptr;
    std::unique_ptr<Game> game;
    Referable listener;
    std::map<Finger, Vec2> fingers;
    Finger lastFinger = 0;
    std::vector<std::string> sounds;
    std::vector<std::string> addresses;
    std::set<std::string> savedPictures;
    std::vector<std::string> typed;  // as the player typed it, for the layout audit
};

}  // namespace salita
