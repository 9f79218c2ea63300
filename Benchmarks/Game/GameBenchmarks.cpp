// Each figure stands beside its floor from the same run. They need a display: Tools/benchmark provides one.

#include <benchmark/benchmark.h>

#include "Core/Log.h"
#include "Embedded/EmbeddedSchool.h"
#include "Engine/Time.h"
#include "Floors.h"
#include "Game.h"
#include "Gameplay/Bosses/ManananggalEncounterManager.h"
#include "Gameplay/Bosses/ManananggalProjectile.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Player/PlayerHealth.h"
#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Gameplay/Puzzle/TouchDragSpawnedObject.h"
#include "Graphics/Camera.h"
#include "Graphics/Window.h"
#include "SceneList.h"
#include "Support/TemporaryFolder.h"
#include "Ui/Button.h"
#include "Ui/PointerRouter.h"

namespace salita {
namespace {

constexpr int Frames = 600;

/// The middle of a button on a panel that a finger can reach, if there is one.
std::optional<Vec2> PanelButton() {
    for (const Button* button : FindByName("Panels")->GetAllInChildren<Button>()) {
        const auto* widget = button->Get<Widget>();
        const bool isReachable = widget && PointerRouter::WidgetAt(widget->Bounds().Centre()) == widget;
        if (button->interactable && isReachable) return widget->Bounds().Centre();
    }
    return std::nullopt;
}

/// Dude runs to and fro, jumps every second and drags the typed thing nearest to him, while the scene's boss, if it has
/// one, fights him. He is healed each second, so that no defeat pauses the scene, and a conversation that he walks
/// into is tapped through.
class Busy {
public:
    struct Tally {
        int frames = 0, paused = 0, drags = 0, moves = 0, attacks = 0;
        float travelled = 0;

        void Into(benchmark::State& state) const {
            state.counters["dude_ran_units"] = travelled;
            state.counters["paused_share"] = static_cast<double>(paused) / frames;
            state.counters["drags"] = drags;
            state.counters["drags_that_moved_it"] = moves;
            state.counters["boss_attacks"] = attacks;
        }
    };

    /// Where there is a boss, Dude starts at the checkpoint beside its arena.
    explicit Busy(Input& input) : input(input) {
        Object& dude = *FindByTag(PlayerTag);
        if (auto* encounter = FindFirst<ManananggalEncounterManager>()) {
            dude.SetPosition(dude.Get<PlayerHealth>()->respawnPoint->Position());
            encounter->StartBossBattle();
        }
        lastX = dude.Position().x;
    }

    /// For five seconds, before the timing begins: by then the conversation that he first walks into is over.
    void WarmUp(const std::function<void()>& frame) {
        for (int beat = 0; beat < 300; ++beat) {
            Act();
            frame();
        }
        tally = {};
    }

    /// Before each frame.
    void Act() {
        const int beat = tally.frames++ % 60;
        const Object* dude = FindByTag(PlayerTag);
        if (!dude) return;
        if (tally.frames % 180 == 1) Run(tally.frames % 360 == 1 ? Key::Right : Key::Left);
        if (beat == 0) input.Post(Input::KeyEvent{Key::Space, true});
        if (beat == 6) input.Post(Input::KeyEvent{Key::Space, false});
        if (beat == 0) dude->Get<PlayerHealth>()->RestoreFullHealth();
        Drag(beat, *dude);
        // A conversation goes on at the pace of a quick reader.
        if (beat % 20 == 15) tapped = PanelButton();
        if (tapped && beat % 20 >= 15 && beat % 20 <= 16) {
            const auto phase = beat % 20 == 15 ? Input::PointerEvent::Phase::Down : Input::PointerEvent::Phase::Up;
            input.Post(Input::PointerEvent{phase, Finger + 1, *tapped});
        }
        tally.paused += Time::Scale() == 0 ? 1 : 0;
        tally.travelled += std::abs(dude->Position().x - std::exchange(lastX, dude->Position().x));
        const auto shots = static_cast<int>(FindAll<ManananggalProjectile>().size());
        tally.attacks += std::max(0, shots - std::exchange(shotsInFlight, shots));
    }

    Tally tally;

private:
    static constexpr std::int64_t Finger = 7;

    void Run(Key way) {
        input.Post(Input::KeyEvent{way == Key::Right ? Key::Left : Key::Right, false});
        input.Post(Input::KeyEvent{way, true});
    }

    /// The thing nearest to Dude, from where it lies to a little ahead of him, in half a second.
    void Drag(int beat, const Object& dude) {
        const Camera& camera = *Camera::Main();
        if (beat == 10) {
            const auto things = FindAll<TouchDragSpawnedObject>();
            const auto nearest = std::ranges::min_element(
                things, {}, [&](const auto* thing) { return Distance(thing->Position(), dude.Position()); });
            if (nearest == things.end()) return;
            dragged = (*nearest)->Owner();
            startedAt = dragged->Position();
            from = camera.WorldToScreen(startedAt);
            input.Post(Input::PointerEvent{Input::PointerEvent::Phase::Down, Finger, from});
            ++tally.drags;
        } else if (beat > 10 && beat <= 40) {
            const Vec2 to = camera.WorldToScreen(dude.Position() + Vec2{tally.drags % 2 ? 2.5f : -2.5f, 1.5f});
            at = Lerp(from, to, static_cast<float>(beat - 10) / 30);
            input.Post(Input::PointerEvent{Input::PointerEvent::Phase::Move, Finger, at});
        } else if (beat == 41) {
            input.Post(Input::PointerEvent{Input::PointerEvent::Phase::Up, Finger, at});
            if (dragged && Distance(dragged->Position(), startedAt) > 1) ++tally.moves;
        }
    }

    Input& input;
    Ref<Object> dragged;
    Vec2 startedAt, from, at;
    std::optional<Vec2> tapped;
    int shotsInFlight = 0;
    float lastX = 0;
};

struct HeadlessGame {
    TemporaryFolder folder;
    Game game{folder.Path(), OpenEmbeddedSchool(folder.Path()), 1};

    void Simulate() { game.engine.Frame(Time::PhysicsStep); }

    /// Taps what the panels that a scene opens with offer, as a child would, until none is left to tap.
    void CloseOpeningPanels() {
        using enum Input::PointerEvent::Phase;
        for (int taps = 0; taps < 10; ++taps) {
            const auto at = PanelButton();
            if (!at) return;
            for (const auto phase : {Down, Up}) {
                game.engine.input.Post(Input::PointerEvent{phase, 1, *at});
                Simulate();
            }
            for (int frame = 0; frame < 30; ++frame) Simulate();
        }
    }

    void OpenWithTenThings(const std::string& scene) {
        LoadScene(scene);
        Simulate();
        Hide(FindByName("Tutorial"));
        CloseOpeningPanels();
        for (const char* phrase : {"tatlong tulay", "tatlong hagdan", "dalawang trampolin", "patpat", "bawang"}) {
            FindFirst<PuzzleManager>()->TrySpawnTool(phrase);
        }
    }
};

struct WindowedGame : HeadlessGame {
    Window window{{.title = "Benchmark", .waitsForDisplay = false}};

    void Frame() {
        window.Poll(game.engine.screen, game.engine.input);
        Simulate();
        game.engine.Draw(window.GetPainter());
        window.Present();
    }

    void Load(const std::string& scene) {
        LoadScene(scene);
        Frame();
    }
};

void FirstPicture(benchmark::State& state) {
    Timings bare, game;
    for (auto _ : state) {
        const TemporaryFolder folder;
        bare.Time([] { RunToFirstPicture({BARE_WINDOW_PROGRAM}); });
        game.Time([&] { RunToFirstPicture({GAME_PROGRAM, "--data-dir", folder.Path()}); });
    }
    state.counters = {{"ms", game.Median()}, {"floor_ms", bare.Median()}, {"ratio", game.Median() / bare.Median()}};
}

/// Goes round and round all scenes. It reads this process's peak, so it runs before anything else opens a window.
void MemoryOver200SceneLoads(benchmark::State& state) {
    const double bare = RunToFirstPicture({BARE_WINDOW_PROGRAM});
    const auto scenes = AllScenes();
    WindowedGame running;
    running.game.engine.mixer.OpenDevice();
    std::vector<double> afterEachRound;
    for (auto _ : state) {
        while (afterEachRound.size() * scenes.size() < 200) {
            for (const SceneEntry& scene : scenes) {
                running.Load(scene.name);
                for (int frame = 0; frame < 5; ++frame) running.Frame();
            }
            afterEachRound.push_back(OwnMemory("VmRSS"));
        }
    }
    state.counters = {{"floor_MiB", bare},
                      {"peak_above_floor_MiB", OwnMemory("VmHWM") - bare},
                      {"growth_after_round_2_MiB", afterEachRound.back() - afterEachRound.at(1)}};
}

/// From the request to the first picture, coming from a scene that shares no pictures with it.
void SceneLoad(benchmark::State& state, const std::string& scene) {
    WindowedGame running;
    running.game.engine.runtime.scenes.push_back({"Nothing", [](Scene&) {}});
    Timings loads, floor;
    for (auto _ : state) {
        floor.Time([&] { running.Load("Nothing"); });
        loads.Time([&] { running.Load(scene); });
    }
    state.counters = {{"ms", loads.Median()}, {"worst_ms", loads.Percentile(1)}, {"floor_ms", floor.Median()}};
}

void SimulatedFrame(benchmark::State& state, const std::string& scene) {
    HeadlessGame running;
    Timings empty, frames;
    for (int frame = 0; frame < Frames; ++frame) empty.Time([&] { running.Simulate(); });
    running.OpenWithTenThings(scene);
    Busy player(running.game.engine.input);
    player.WarmUp([&] { running.Simulate(); });
    for (auto _ : state) {
        player.Act();
        frames.Time([&] { running.Simulate(); });
    }
    state.counters = {{"ms", frames.Median()}, {"p99_ms", frames.Percentile(0.99)}, {"floor_ms", empty.Median()}};
    player.tally.Into(state);
}

/// Simulated, drawn and shown, with the camera on Dude.
void DrawnFrame(benchmark::State& state, const std::string& scene) {
    const Timings floor = TimeCoveredFrames(Frames / 2);
    WindowedGame running;
    running.OpenWithTenThings(scene);
    running.Frame();
    Busy player(running.game.engine.input);
    player.WarmUp([&] { running.Frame(); });

    Timings frames;
    for (auto _ : state) {
        player.Act();
        frames.Time([&] { running.Frame(); });
    }
    state.counters = {{"ms", frames.Median()},
                      {"p99_ms", frames.Percentile(0.99)},
                      {"floor_ms", floor.Median()},
                      {"ratio", frames.Median() / floor.Median()}};
    player.tally.Into(state);
}

void RegisterAll() {
    const auto add = [](const std::string& name, int iterations, auto... run) {
        benchmark::RegisterBenchmark(name.c_str(), run...)->Iterations(iterations)->Unit(benchmark::kMillisecond);
    };
    add("FirstPicture", 21, FirstPicture);
    add("MemoryOver200SceneLoads", 1, MemoryOver200SceneLoads);
    for (const SceneEntry& scene : AllScenes()) add("SceneLoad/" + scene.name, 5, SceneLoad, scene.name);
    for (const auto& [name, run] :
         {std::pair{"SimulatedFrame/", &SimulatedFrame}, std::pair{"DrawnFrame/", &DrawnFrame}}) {
        for (const SceneEntry& scene : AllScenes()) {
            if (scene.name.starts_with("Level")) add(name + scene.name, Frames, run, scene.name);
        }
    }
}

}  // namespace
}  // namespace salita

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    salita::Log::SetSink([](salita::Log::Level, std::string_view) {});
    salita::RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
}
