// Each figure stands beside its floor from the same run. They need a display: Tools/benchmark provides one.

#include <benchmark/benchmark.h>

#include "Core/Log.h"
#include "Embedded/EmbeddedSchool.h"
#include "Engine/Time.h"
#include "Floors.h"
#include "Game.h"
#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Graphics/Window.h"
#include "SceneList.h"
#include "Shell/CameraFollow.h"
#include "Support/TemporaryFolder.h"

namespace salita {
namespace {

constexpr int Frames = 600;

struct HeadlessGame {
    TemporaryFolder folder;
    Game game{folder.Path(), OpenEmbeddedSchool(folder.Path()), 1};

    void Simulate() { game.engine.Frame(Time::PhysicsStep); }

    void OpenWithTenThings(const std::string& scene) {
        LoadScene(scene);
        Simulate();
        Hide(FindByName("Tutorial"));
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
    for (auto _ : state) frames.Time([&] { running.Simulate(); });
    state.counters = {{"ms", frames.Median()}, {"p99_ms", frames.Percentile(0.99)}, {"floor_ms", empty.Median()}};
}

/// Simulated, drawn and shown, while the camera sweeps the level from end to end.
void DrawnFrame(benchmark::State& state, const std::string& scene) {
    const Timings floor = TimeCoveredFrames(Frames / 2);
    WindowedGame running;
    running.OpenWithTenThings(scene);
    running.Frame();
    CameraFollow& camera = *FindFirst<CameraFollow>();
    const float left = camera.minX, right = camera.maxX;

    Timings frames;
    for (auto _ : state) {
        camera.minX = camera.maxX = Lerp(left, right, static_cast<float>(frames.samples.size()) / Frames);
        frames.Time([&] { running.Frame(); });
    }
    state.counters = {{"ms", frames.Median()},
                      {"p99_ms", frames.Percentile(0.99)},
                      {"floor_ms", floor.Median()},
                      {"ratio", frames.Median() / floor.Median()}};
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
