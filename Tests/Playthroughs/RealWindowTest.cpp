/*
 * Plays the game through a real window on a private X server, with xdotool as the player's hands,
 * and runs the built program with bad input to read its complaint. The fixture starts the display,
 * a test calls Open to make the window, and Send, PointAt and Click turn into X events. Those
 * events reach the game only when Frame polls the window, so Send runs a few frames afterwards.
 * The waits go through Until, which counts frames and not seconds.
 */
#include <csignal>
#include <fstream>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "Core/Text.h"
#include "Graphics/Camera.h"
#include "Graphics/Window.h"
#include "Support/Playthrough.h"

namespace salita {
namespace {

struct Outcome {
    int status;
    std::string output;
};

// Error output is folded into the same text. The pipe is read to its end before pclose, which
// waits for the command and gives its raw wait status; callers only compare that with zero.
Outcome Shell(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    return {pclose(pipe), output};
}

/// An X server of this test's own, with one screen and no window manager.
class VirtualDisplay {
public:
    // The shell prints its process id and exec then keeps that id for Xvfb, so the destructor's
    // signal reaches the server itself. With -displayfd the server picks a free number and writes
    // it once it is ready: "4242" and "99" give process 4242 and DISPLAY ":99".
    explicit VirtualDisplay(const char* screen = "1280x720")
        : server(
              popen(fmt::format("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 {}x24 2>/dev/null", screen).c_str(),
                    "r")) {
        int number = 0;
        if (std::fscanf(server, "%d %d", &process, &number) != 2) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    }

    ~VirtualDisplay() {
        // The signal comes first, because pclose waits for the server to end.
        kill(process, SIGTERM);
        pclose(server);
    }

private:
    FILE* server;
    int process = 0;
};

/// The GL driver and D-Bus never free what they take when a window opens, and the driver is unloaded before the leak
/// check could name it. So what this thread allocates is not checked for leaks while one of these lives.
struct ForeignLeaks {
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler unchecked;
#endif
};

/// The game in a window, driven by the X server's own key and mouse events.
class RealWindow : public Playthrough {
protected:
    explicit RealWindow(const char* screen = "1280x720") : display(screen) {}

    // The old window is destroyed before the new one is built; assignment alone would have both
    // alive for a moment.
    void Open(bool fullscreen) {
        window.reset();
        window = std::make_unique<Window>(Window::Options{"Salita", {1280, 720}, fullscreen, false});
    }

    // Needs a window from Open. Events and the game advance on each call, but only every tenth
    // frame is drawn: frame 20 is, frames 21 to 29 are not.
    void Frame() {
        window->Poll(game.GetEngine().screen, game.GetEngine().input);
        game.Frame();
        if (game.GetEngine().runtime.FrameCount() % 10 != 0) return;
        game.GetEngine().Draw(window->GetPainter());
        window->Present();
    }

    // The condition is tested before the first frame, so one that already holds costs no frame.
    void Until(const std::function<bool()>& holds) {
        for (int frame = 0; !holds(); ++frame) {
            if (frame == 3000) game.Fail("the window's events did not have their effect");
            Frame();
        }
    }

    // The condition counts down its own copy: Settle(4) runs four frames and stops at zero. A
    // count above 3000 runs into the limit of Until.
    void Settle(int frames) {
        Until([&] { return frames-- == 0; });
    }

    // The text goes to a shell as it is, so callers quote what needs quoting.
    void Send(const std::string& events) {
        const Outcome outcome = Shell("LC_ALL=C.UTF-8 xdotool " + events);
        if (outcome.status != 0) game.Fail(outcome.output);
        Settle(4);
    }

    /// Where the window lies on the X server's screen.
    Rect Placed() {
        const Outcome outcome = Shell("xdotool search --sync --name Salita getwindowgeometry --shell");
        std::map<std::string, float> values;
        for (const std::string& line : Split(Trim(outcome.output), '\n')) {
            const auto parts = Split(line, '=');
            // Geometry comes as lines such as "X=10"; what does not split into two parts is
            // skipped.
            if (parts.size() == 2) values[parts[0]] = std::stof(parts[1]);
        }
        const Vec2 corner{values["X"], values["Y"]};
        return {corner, corner + Vec2{values["WIDTH"], values["HEIGHT"]}};
    }

    void PointAt(Vec2 canvasPoint) {
        const Rect window = Placed(), canvas = game.GetEngine().screen.Canvas();
        const Vec2 share{canvasPoint.x / canvas.Size().x, canvasPoint.y / canvas.Size().y};
        // The canvas counts y upwards and X counts it downwards. A quarter of the way along and up
        // the canvas, in a 1024x768 window at (0, 0), becomes (256, 576).
        const Vec2 point{window.min.x + share.x * window.Size().x, window.min.y + (1 - share.y) * window.Size().y};
        Send(fmt::format("mousemove {:.0f} {:.0f}", point.x, point.y));
    }
    void PointAt(const Object& object) { PointAt(Camera::Main()->WorldToScreen(object.Position())); }

    void Click(std::string_view button) {
        PointAt(game.Find(button).Get<Widget>()->Bounds().Centre());
        Send("click 1");
    }

    // Letters such as d and w are also walking keys, so the position is taken before the note
    // opens and compared once the phrase shows. The phrase must hold no single quote.
    void Type(const std::string& phrase) {
        const Vec2 before = game.Feet();
        Click("Note");
        Send(fmt::format("type '{}'", phrase));
        Until([&] { return game.Shows(phrase); });
        EXPECT_LT(Distance(game.Feet(), before), 0.01) << "the letters and the spaces moved Dude";
        Send("key Return");
        Settle(60);
    }

    // Lets go 0.8 early, past 16.2 for a target of 17, and gives him 90 frames to come to rest.
    void WalkRightTo(float x) {
        Send("keydown d");
        Until([&] { return game.Feet().x > x - 0.8f; });
        Send("keyup d");
        Settle(90);
    }

    // Members are destroyed in reverse order: the window closes while its server still runs, and
    // both go while leaks are still unchecked.
    ForeignLeaks leaks;
    VirtualDisplay display;
    std::unique_ptr<Window> window;
};

// Narrower than the 1280 pixels that Open asks for, so the window has to be fitted.
class SmallScreen : public RealWindow {
protected:
    SmallScreen() : RealWindow("1024x768") {}
};

TEST_F(RealWindow, KeysAndTheMouseWalkTheStreet) {
    Open(false);
    game.Open("Level1");
    // Without a window manager nothing else hands the window the keyboard focus.
    Send("search --sync --name Salita windowfocus --sync");
    Click("Close tutorial");

    Send("keydown Right key space");
    Until([&] { return game.Feet().y > 1.5f; });
    Send("keyup Right");

    WalkRightTo(17);
    Type("hagdan");
    WalkRightTo(game.Find("Stairs(Clone)").Position().x);
    Send("keydown w");
    Until([&] { return game.Feet().y > 3; });
    Send("keyup w");

    WalkRightTo(28);
    Type("trampolin");
    WalkRightTo(game.Find("Trampoline(Clone)").Position().x);
    Until([&] { return game.Feet().y > 6; });

    WalkRightTo(game.Find("Warning sign").Position().x - 2);
    Type("dalawang asul na tulay");
    PointAt(game.Newest("Bridge(Clone)"));
    // Press, move and release are sent apart, so the game runs frames between them and sees a
    // drag.
    Send("mousedown 1");
    PointAt(game.Find("Bridge point"));
    Send("mouseup 1");
    Send("keydown d");
    Until([&] { return game.Shows("You crossed the river."); });
}

TEST_F(SmallScreen, TheWindowOpensWithinTheScreenOrFillsItAndItsButtonsCanBeClicked) {
    for (const bool fullscreen : {false, true}) {
        SCOPED_TRACE(fullscreen ? "full screen" : "a window");
        Open(fullscreen);
        game.Open("Level1");
        Settle(4);
        const Rect placed = Placed(), screen{{0, 0}, {1024, 768}};
        EXPECT_TRUE(screen.Contains(placed.min) && screen.Contains(placed.max))
            << fmt::format("({}, {}) to ({}, {})", placed.min.x, placed.min.y, placed.max.x, placed.max.y);
        if (fullscreen) {
            EXPECT_EQ(placed.Size(), screen.Size());
        }

        Click("Close tutorial");
        for (const char* button : {"Pause", "Resume", "Note"}) Click(button);
        Until([&] { return game.CanTap("Gawin"); });
    }
}

TEST(CommandLine, BadInputEndsWithOneClearLine) {
    const VirtualDisplay display;
    const TemporaryFolder folder;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "salita";
    const auto withoutAssets = folder.Path() / "salita";
    std::filesystem::copy_file(program, withoutAssets);
    // A game built with the leak checker that fails once its display is up would also report what D-Bus keeps.
    const auto foreignLeaks = folder.Path() / "foreign-leaks";
    std::ofstream(foreignLeaks) << "leak:libdbus-1.so\n";

    // The third case empties DISPLAY for its own command and names the x11 driver, so that SDL
    // cannot fall back on another.
    const std::pair<std::string, std::string> cases[] = {
        {fmt::format("'{}' --scene Level9", program.string()), "no scene named 'Level9'"},
        {fmt::format("'{}' --loud", program.string()), "--loud"},
        {fmt::format("DISPLAY= SDL_VIDEODRIVER=x11 '{}'", program.string()), "no display"},
        {fmt::format("'{}'", withoutAssets.string()), "missing asset"},
    };
    for (const auto& [command, complaint] : cases) {
        const Outcome outcome =
            Shell(fmt::format("LSAN_OPTIONS=print_suppressions=0:suppressions='{}' {} --data-dir '{}/data'",
                              foreignLeaks.string(), command, folder.Path().string()));
        EXPECT_NE(outcome.status, 0) << command;
        // ElementsAre with one matcher demands exactly one line of output, so a second message
        // fails too.
        EXPECT_THAT(Split(Trim(outcome.output), '\n'), testing::ElementsAre(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace salita
