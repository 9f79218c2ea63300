/*
 * Turns the command line into flags, builds the game from them and runs frames until the window's
 * poll says to stop. Exceptions from parsing, setup or play end in main, which prints the message
 * to stderr and returns 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "Game.h"
#include "Graphics/FrameLoop.h"
#include "Graphics/Window.h"
#include "SceneList.h"
#include "SchoolChoice.h"
#include "ScreenState.h"

namespace salita {
namespace {

struct Flags {
    // Optional, so that leaving the flag out differs from giving it: presence alone selects a
    // server.
    std::optional<std::string> school;
    std::string schoolCertificate;
    std::string dataFolder;
    std::string scene;
    bool fullscreen = false;
};

// Without --scene this is the first entry of AllScenes. A name that matches none has by then
// passed them all, so the error can list each; every name brings its own leading space.
std::string FirstScene(const Flags& flags) {
    std::string names;
    for (const SceneEntry& scene : AllScenes()) {
        if (flags.scene.empty() || flags.scene == scene.name) return scene.name;
        names += " " + scene.name;
    }
    throw std::runtime_error(fmt::format("there is no scene named '{}'; the scenes are:{}", flags.scene, names));
}

void Play(const Flags& flags) {
    // Checked first, so a misspelt scene fails before a data folder, a school or a window is
    // opened.
    const std::string firstScene = FirstScene(flags);
    const std::string folder = flags.dataFolder.empty() ? DataFolder::DefaultPath() : flags.dataFolder;
    Game game(folder, ChooseSchool(flags.school, flags.schoolCertificate, folder), std::random_device()());
    Engine& engine = game.engine;
    engine.browser.opener = Window::OpenInBrowser;

    // The display is set up before the scene starts a thread, and opening the window takes longest, so the first
    // scene's pictures are read meanwhile.
    const Window::Display display;
    LoadScene(firstScene);
    engine.Frame(0);
    engine.ReadPicturesAhead();
    Window window({.title = "Salita", .fullscreen = flags.fullscreen});

    // The first picture shows the scene as it opens, before any time has passed for the player.
    ExposeScreenState();
    RunFrames([&, isFirst = true](float seconds) mutable {
        // Polled before the engine's frame, so that new input counts in the frame about to run.
        if (!window.Poll(engine.screen, engine.input)) return false;
        engine.Frame(seconds);
        engine.Draw(window.GetPainter());
        window.Present();
        // True just once, after the first Present: the icon and the sound device wait until then
        // so as not to delay the picture. The flag lives in the lambda, hence mutable.
        if (std::exchange(isFirst, false)) {
            NoteFirstPicture();
            window.SetIcon(Sprite("Icons/app"));
            engine.mixer.OpenDevice();
        }
        return true;
    });
}

}  // namespace
}  // namespace salita

int main(int argc, char** argv) {
    try {
        salita::Flags flags;
        CLI::App command("Salita: type a word, and it comes true.", "salita");
        auto* school =
            command.add_option("--school", flags.school, "The school's server; without it, this device's own")
                ->type_name("URL");
        command
            .add_option("--school-certificate", flags.schoolCertificate, "The certificate that the school made itself")
            ->type_name("FILE")
            ->needs(school);
        command.add_option("--data-dir", flags.dataFolder, "Where this device's progress is kept")->type_name("DIR");
        command.add_option("--scene", flags.scene, "Open this scene directly")->type_name("NAME");
        command.add_flag("--fullscreen", flags.fullscreen, "Fill the screen");
        try {
            command.parse(argc, argv);
        } catch (const CLI::Success& help) {
            // CLI11 reports a request for help by throwing; this prints it and returns 0. Real
            // parse errors are not Success and go on to the outer catch.
            return command.exit(help);
        }
        salita::Play(flags);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "salita: {}\n", failure.what());
        return 1;
    }
}
