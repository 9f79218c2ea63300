// The web build in headless Chromium on software WebGL, against the bare SDL page built the same way, both served by
// the school on loopback as a classroom's tablets get them.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Admin/Admin.h"
#include "Core/Assets.h"
#include "Core/Log.h"
#include "School/Browser.h"
#include "School/Rig/TestDatabase.h"
#include "Server/Server.h"

namespace salita {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

void Judge(benchmark::State& state, std::string_view target, bool isMet) {
    state.SetLabel(fmt::format("{}: {}", isMet ? "met" : "MISSED", target));
}

/// What a script gives, or what the promise that it gives comes to.
json Parsed(Browser& browser, const std::string& script) {
    return json::parse(browser.Evaluate("Promise.resolve(" + script + ").then(JSON.stringify)").get<std::string>());
}

/// A school with the demo, serving one folder.
struct PageServer {
    explicit PageServer(const fs::path& folder) {
        if (!fs::is_regular_file(folder / "index.html"))
            throw std::runtime_error("there is no page in " + folder.string());
        Import(store, ImportFile::Load(RequiredAssetPath("School/demo-school.json")));
        server.emplace(store, ServerSettings{.game = folder});
    }

    std::string Address() const { return server->Address() + "/"; }

    TestDatabase database;
    Store store{database.Connector()};
    std::optional<Server> server;
};

const BrowserSettings Tablet{.width = 1280, .height = 800, .pixelRatio = 1};

/// Milliseconds from the start of the navigation to the page's first picture, as the page itself says.
double FirstPicture(const fs::path& folder) {
    const PageServer pages(folder);
    Browser browser(pages.Address(), Tablet);
    browser.WaitUntil("the first picture", "window.Module !== undefined && Module.firstPicture !== undefined");
    return browser.Evaluate("Module.firstPicture").get<double>();
}

struct Frames {
    double perSecond, medianMs, p99Ms;
    std::string scene;
};

/// The browser's frames over five seconds, once the page draws.
Frames DrawnFrames(const fs::path& folder, const std::string& query) {
    const PageServer pages(folder);
    Browser browser(pages.Address() + query, Tablet);
    browser.WaitUntil("the first picture", "window.Module !== undefined && Module.firstPicture !== undefined");
    browser.Evaluate("new Promise((done) => setTimeout(done, 3000))");  // let the scene settle
    const auto gaps = Parsed(browser, R"(new Promise((done) => {
        const gaps = [];
        let last = performance.now();
        const start = last;
        const tick = (now) => {
            gaps.push(now - last);
            last = now;
            now - start < 5000 ? requestAnimationFrame(tick) : done(gaps);
        };
        requestAnimationFrame(tick);
    }))")
                          .get<std::vector<double>>();
    auto sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (const double gap : gaps) total += gap;
    const auto scene = browser.Evaluate("typeof salitaScreen == 'function' ? salitaScreen().scene : 'the page'");
    return {gaps.size() * 1000 / total, sorted[sorted.size() / 2], sorted[sorted.size() * 99 / 100],
            scene.is_string() ? scene.get<std::string>() : ""};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Each page's median of seven first visits, taken in turn so that a change in the machine's load falls on both.
void FirstPictureAgainstTheBarePage(benchmark::State& state) {
    double game = 0, bare = 0;
    for (auto _ : state) {
        std::vector<double> games, bares;
        for (int visit = 0; visit < 7; ++visit) {
            games.push_back(FirstPicture(WEB_GAME));
            bares.push_back(FirstPicture(WEB_BARE));
        }
        game = Median(games);
        bare = Median(bares);
    }
    state.counters = {{"game_ms", game}, {"bare_page_ms", bare}, {"ratio", game / bare}};
    Judge(state, "at most 1.5 times the bare page's, as on the desktop", game <= 1.5 * bare);
}

void HeaviestLevelsFramesAgainstTheBarePage(benchmark::State& state) {
    Frames game{}, bare{};
    for (auto _ : state) {
        game = DrawnFrames(WEB_GAME, "?scene=Level3");
        bare = DrawnFrames(WEB_BARE, "");
    }
    state.counters = {{"game_fps", game.perSecond}, {"game_median_ms", game.medianMs},
                      {"game_p99_ms", game.p99Ms},  {"bare_fps", bare.perSecond},
                      {"bare_p99_ms", bare.p99Ms},  {"ratio", game.perSecond / bare.perSecond}};
    Judge(state, fmt::format("{}: at least half the bare page's frames a second", game.scene),
          game.perSecond >= bare.perSecond / 2);
}

/// Starts counting the gaps between the browser's frames for a time, as `window.frameGaps`, a promise.
void StartCountingFrames(Browser& browser, int milliseconds) {
    browser.Evaluate(fmt::format(R"(window.frameGaps = new Promise((done) => {{
        const gaps = [];
        let last, total = 0;
        const tick = (now) => {{
            if (last !== undefined) total += gaps[gaps.push(now - last) - 1];
            last = now;
            total < {} ? requestAnimationFrame(tick) : done(gaps);
        }};
        requestAnimationFrame(tick);
    }}), undefined)",
                                 milliseconds));
}

Frames Summed(const std::vector<double>& gaps) {
    auto sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (const double gap : gaps) total += gap;
    return {gaps.size() * 1000 / total, sorted[sorted.size() / 2], sorted[sorted.size() * 99 / 100], ""};
}

/// Level 1 on a tablet of 2000 by 1200 CSS pixels at a pixel ratio of 2, beside one of the same shape at 1: both open
/// at once and counted over the same seconds, so that the machine's load falls on both alike.
void SharpScreensFramesAgainstAPlainOne(benchmark::State& state) {
    Frames sharp{}, plain{};
    const auto tablet = [](double ratio) {
        return BrowserSettings{.width = 2000, .height = 1200, .pixelRatio = ratio};
    };
    for (auto _ : state) {
        const PageServer pages(WEB_GAME);
        Browser sharpPage(pages.Address() + "?scene=Level1", tablet(2));
        Browser plainPage(pages.Address() + "?scene=Level1", tablet(1));
        for (Browser* page : {&sharpPage, &plainPage}) {
            page->WaitUntil("Level 1", "typeof salitaScreen == 'function' && salitaScreen().scene == 'Level1'");
        }
        sharpPage.Evaluate("new Promise((done) => setTimeout(done, 3000))");  // past the scene's fade
        for (Browser* page : {&sharpPage, &plainPage}) StartCountingFrames(*page, 8000);
        sharp = Summed(Parsed(sharpPage, "frameGaps").get<std::vector<double>>());
        plain = Summed(Parsed(plainPage, "frameGaps").get<std::vector<double>>());
        sharpPage.SaveScreenshot(fmt::format("{}/browser-sharp/ratio-2.png", SCREENS));
        plainPage.SaveScreenshot(fmt::format("{}/browser-sharp/ratio-1.png", SCREENS));
    }
    state.counters = {{"sharp_fps", sharp.perSecond},
                      {"sharp_p99_ms", sharp.p99Ms},
                      {"plain_fps", plain.perSecond},
                      {"plain_p99_ms", plain.p99Ms},
                      {"ratio", sharp.perSecond / plain.perSecond}};
    Judge(state, "Level 1: at least 0.9 of the plain screen's frames a second",
          sharp.perSecond >= 0.9 * plain.perSecond);
}

/// What a first visit downloads, as the page's own resource timing counts it, and the pictures at tablet shapes.
void WhatAFirstVisitDownloads(benchmark::State& state) {
    json resources;
    for (auto _ : state) {
        const PageServer pages(WEB_GAME);
        Browser browser(pages.Address(), Tablet);
        browser.WaitUntil("the first picture", "window.Module !== undefined && Module.firstPicture !== undefined");
        resources = Parsed(browser, R"([performance.getEntriesByType("navigation")[0],
                                        ...performance.getEntriesByType("resource")].map((entry) =>
            ({ name: new URL(entry.name).pathname, sent: entry.transferSize, size: entry.decodedBodySize })))");
    }
    double sent = 0, size = 0;
    for (const auto& resource : resources) {
        sent += resource["sent"].get<double>();
        size += resource["size"].get<double>();
        fmt::print("  {:<40} {:>10.1f} kB sent, {:>10.1f} kB\n", resource["name"].get<std::string>(),
                   resource["sent"].get<double>() / 1e3, resource["size"].get<double>() / 1e3);
    }
    state.counters = {{"files", static_cast<double>(resources.size())}, {"sent_MB", sent / 1e6}, {"MB", size / 1e6}};
    state.SetLabel("the school's answers, compressed where that helps");
}

void TabletShapes(benchmark::State& state) {
    for (auto _ : state) {
        const PageServer pages(WEB_GAME);
        for (const auto& [width, height] : {std::pair{1280, 800}, {1920, 1200}, {2000, 1200}}) {
            Browser browser(pages.Address(), {.width = width, .height = height, .pixelRatio = 1});
            browser.WaitUntil("the title", "typeof salitaScreen == 'function' && salitaScreen().controls.length > 0");
            browser.Evaluate("new Promise((done) => setTimeout(done, 2000))");  // past the title's fade
            browser.SaveScreenshot(fmt::format("{}/browser-shapes/{}x{}.png", SCREENS, width, height));
        }
    }
    state.SetLabel(fmt::format("in {}/browser-shapes", SCREENS));
}

BENCHMARK(FirstPictureAgainstTheBarePage)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(HeaviestLevelsFramesAgainstTheBarePage)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(SharpScreensFramesAgainstAPlainOne)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(WhatAFirstVisitDownloads)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(TabletShapes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace salita
