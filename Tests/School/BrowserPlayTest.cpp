#include <cmath>
#include <fstream>
#include <sstream>

#include "Admin/Admin.h"
#include "Core/Assets.h"
#include "School/Browser.h"
#include "School/SchoolTest.h"

namespace salita {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Point {
    double x, y;
};

/// The web build in headless Chromium, on a tablet's landscape screen, played by touch and an on-screen keyboard.
/// It finds its way by what the game says its screen shows (`salitaScreen`, see App/ScreenState.h).
class GameInBrowser {
public:
    GameInBrowser(const std::string& address, const std::string& certificate)
        : browser(address + "/", {.width = 1280, .height = 800, .pixelRatio = 1, .trustedCertificate = certificate}) {
        browser.WaitUntil("the game", "typeof window.salitaScreen == 'function'");
    }

    json State(const std::vector<std::string>& names = {}) {
        return json::parse(
            browser.Evaluate(fmt::format("JSON.stringify(salitaScreen({}))", json(names).dump())).get<std::string>());
    }

    /// Lets the game draw two frames, so that it has seen whatever was sent before.
    void NextFrames() {
        browser.Evaluate("new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))");
    }

    /// From a fraction of the screen to the page.
    Point OnPage(const json& place) {
        const auto canvas =
            json::parse(browser.Evaluate("JSON.stringify(document.querySelector('canvas').getBoundingClientRect())")
                            .get<std::string>());
        return {canvas["left"].get<double>() + place[0].get<double>() * canvas["width"].get<double>(),
                canvas["top"].get<double>() + place[1].get<double>() * canvas["height"].get<double>()};
    }

    /// A control that one reading of the screen shows, by its name or one of its texts.
    static std::optional<json> ControlIn(const json& screen, const std::string& name) {
        for (const auto& control : screen["controls"]) {
            const auto& texts = control["texts"];
            if (control["name"] == name || std::find(texts.begin(), texts.end(), name) != texts.end()) return control;
        }
        return std::nullopt;
    }

    std::optional<json> Control(const std::string& name) { return ControlIn(State(), name); }

    /// On the page, where one reading shows a thing, if it does.
    std::optional<Point> WhereIn(const json& screen, const std::string& thing) {
        const auto found = screen["points"].find(thing);
        if (found == screen["points"].end() || !found->contains("at")) return std::nullopt;
        return OnPage((*found)["at"]);
    }

    /// On the page, from one thing to another of one reading, when it shows them both.
    std::optional<Point> OffsetIn(const json& screen, const std::string& from, const std::string& to) {
        const auto a = WhereIn(screen, from), b = WhereIn(screen, to);
        if (!a || !b) return std::nullopt;
        return Point{b->x - a->x, b->y - a->y};
    }

    /// Fails saying what the screen showed instead.
    void WaitUntil(const std::string& what, const std::function<bool()>& holds) {
        try {
            WaitFor(what, [&] { return holds() || (NextFrames(), false); });
        } catch (const std::runtime_error& error) {
            browser.SaveScreenshot(SCREENS "/browser-failed.png");
            throw std::runtime_error(fmt::format("{}; the screen shows {}, and {}", error.what(), State().dump(),
                                                 SCREENS "/browser-failed.png"));
        }
    }

    void WaitForScene(const std::string& name) {
        WaitUntil("the scene " + name, [&] { return State()["scene"] == name; });
    }

    static bool ShowsIn(const json& screen, const std::string& text) {
        const auto& texts = screen["texts"];
        return std::any_of(texts.begin(), texts.end(),
                           [&](const json& shown) { return shown.get<std::string>().find(text) != std::string::npos; });
    }

    bool Shows(const std::string& text) { return ShowsIn(State(), text); }

    void WaitForText(const std::string& text) {
        WaitUntil("the text " + text, [&] { return Shows(text); });
    }

    /// Once the control has come to rest, since panels slide in and lists scroll on.
    void Touch(const std::string& control) {
        json centre;
        WaitUntil("the control " + control + " at rest", [&] {
            const auto found = Control(control);
            const bool isStill = found && (*found)["centre"] == centre;
            if (found) centre = (*found)["centre"];
            return isStill || (NextFrames(), false);
        });
        TouchAt(centre);
    }

    /// Where a reading showed a control, even if something has come over it since: a finger cannot wait either.
    void TouchAt(const json& centre) {
        const auto point = OnPage(centre);
        browser.Touch(point.x, point.y);
        NextFrames();
    }

    void Lift() {
        browser.Lift();
        NextFrames();
    }

    void Tap(const std::string& control) {
        Touch(control);
        Lift();
    }

    /// Taps a text input, clears it as a keyboard's delete key would, and sends each piece as a keyboard does.
    void Fill(const std::string& input, const std::vector<std::pair<std::string, std::vector<std::string>>>& pieces) {
        Tap(input);
        browser.Evaluate("document.activeElement.select && document.activeElement.select()");
        for (const auto& [text, composing] : pieces) browser.SendText(text, composing);
        NextFrames();
    }

    Point Where(const std::string& thing) {
        json at;
        WaitUntil(thing, [&] { return (at = State({thing})["points"][thing]["at"]).is_array(); });
        return OnPage(at);
    }

    /// On the page, from one thing to another in the same picture, since the camera follows Dude.
    Point Offset(const std::string& from, const std::string& to) {
        std::optional<Point> gap;
        WaitUntil(from + " and " + to, [&] { return (gap = OffsetIn(State({from, to}), from, to)).has_value(); });
        return *gap;
    }

    /// Holds a button until what the test waits for has happened.
    void HoldUntil(const std::string& control, const std::string& what, const std::function<bool()>& holds) {
        Touch(control);
        WaitUntil(what, holds);
        Lift();
    }

    /// Holds ▶, and hops as a child would whenever Dude stops against something. Each step reads the screen once, with
    /// Dude and `things` among its points, and acts on that one reading: a panel that comes up meanwhile is seen by the
    /// next step, which then neither waits for a control that the panel covers nor counts Dude's standing behind it.
    void WalkRightUntil(const std::string& what, std::vector<std::string> things,
                        const std::function<bool(const json& screen)>& holds) {
        things.emplace_back("Dude");
        bool isHeld = false;
        std::optional<double> lastX;
        int stalled = 0;
        WaitUntil(what, [&] {
            const json screen = State(things);
            if (holds(screen)) return true;
            const auto right = ControlIn(screen, "Right"), jump = ControlIn(screen, "Jump");
            if (!isHeld) {
                if (right) TouchAt((*right)["centre"]);
                isHeld = right.has_value();
                return false;
            }
            const auto dude = WhereIn(screen, "Dude");
            if (!dude) return false;
            stalled = lastX && std::abs(*lastX - dude->x) < 1 ? stalled + 1 : 0;
            lastX = dude->x;
            if (stalled >= 10 && jump) {
                Lift();
                TouchAt((*jump)["centre"]);
                Lift();
                isHeld = false;
                stalled = 0;
            }
            return false;
        });
        if (isHeld) Lift();
    }

    /// Flies Dude, who wears wings, onto a thing, until a reading shows the control `until`. Each step reads the screen
    /// once and acts on that reading, and the game plays on between readings, by as many frames as the tablet draws
    /// meanwhile. So from afar he is steered by a hold that ends once his speed would carry him the rest of the way
    /// as he glides to a stop, near it by taps, each once he has stopped gliding from the last; above it, he flies
    /// down.
    void FlyOnto(const std::string& thing, const std::string& until) {
        constexpr double Near = 24, Far = 60;  // on the page
        std::optional<std::string> held;
        std::optional<Point> last;
        WaitUntil(thing, [&] {
            const json screen = State({"Dude", thing});
            const bool isThere = ControlIn(screen, until).has_value();
            const auto gap = OffsetIn(screen, "Dude", thing);
            const auto dude = WhereIn(screen, "Dude");
            if (isThere || !gap || !dude) {
                if (held) Lift();
                held.reset();
                return isThere;
            }
            const double moved = last ? std::hypot(dude->x - last->x, dude->y - last->y) : 0;
            const bool isStill = last && moved < 1;
            last = dude;
            if (held) {
                const double ahead = *held == "Down" ? gap->y : *held == "Right" ? gap->x : -gap->x;
                if (ahead <= (*held == "Down" ? -Near : 2 * moved)) {
                    Lift();
                    held.reset();
                }
                return false;
            }
            if (!isStill) return false;  // still gliding
            const bool isAbove = std::abs(gap->x) <= Near;
            const std::string press = isAbove ? "Down" : gap->x < 0 ? "Left" : "Right";
            const auto control = ControlIn(screen, press);
            if (!control) return false;
            TouchAt((*control)["centre"]);
            if (isAbove || std::abs(gap->x) > Far) {
                held = press;
            } else {
                Lift();
            }
            return false;
        });
    }

    /// Drags a new thing, once it has come to rest, onto another.
    void Drag(const std::string& thing, const std::string& target) {
        Point from = Where(thing);
        WaitUntil(thing + " at rest", [&] {
            NextFrames();
            const Point now = Where(thing);
            const double moved = std::abs(now.x - from.x) + std::abs(now.y - from.y);
            from = now;
            return moved < 0.5;
        });
        const Point to = Where(target);
        browser.Touch(from.x, from.y);
        NextFrames();
        for (int step = 1; step <= 12; ++step) {
            browser.TouchMove(from.x + (to.x - from.x) * step / 12, from.y + (to.y - from.y) * step / 12);
            NextFrames();
        }
        Lift();
    }

    void OpenStudent(const std::string& name) {
        for (int swipe = 0; swipe < 8 && !Control(name); ++swipe) {
            browser.Touch(770, 400);
            for (int step = 1; step <= 6; ++step) {
                browser.TouchMove(770 - step * 45, 400);
                NextFrames();
            }
            Lift();
        }
        Tap(name);
        WaitForScene("HomePageScene");
    }

    void SignInToTheDemo() {
        WaitForScene("MainMenuScene");
        Tap("Play");
        WaitForScene("GuardianLoginScene");
        Fill("Email", {{"ana@example.org", {}}});
        Fill("Password", {{"salita123", {}}});
        Tap("Log in");
        WaitForStudents();
    }

    void WaitForStudents() {
        WaitForScene("ManageStudentAccountScene");
        WaitUntil("the list of students", [&] { return !Shows("Loading students"); });
    }

    /// From the student's home page to the street, its videos and tutorial skipped.
    void OpenLevel1() {
        Tap("Map");
        WaitForScene("MapScene");
        Tap("Skip");
        Tap("Level 1");
        Tap("Skip");
        WaitForScene("Level1");
        Tap("Close tutorial");
    }

    Browser browser;
};

/// A school of the demo over HTTP on loopback, or over HTTPS with its own certificate, serving the web build.
struct WebSchool {
    explicit WebSchool(bool isOverHttps, const fs::path& game = WEB_GAME, const std::string& listen = "127.0.0.1:0") {
        Import(store, ImportFile::Load(RequiredAssetPath("School/demo-school.json")));
        ServerSettings settings{.listen = listen, .game = game};
        if (isOverHttps) {
            settings.certificate = certificate.certificate;
            settings.key = certificate.key;
        }
        server.emplace(store, settings);
    }

    TestDatabase database;
    Store store{database.Connector()};
    TestCertificate certificate;
    std::optional<Server> server;
};

void PlayTheStreet(GameInBrowser& game, const std::string& screens) {
    game.SignInToTheDemo();
    game.browser.SaveScreenshot(screens + "/students.png");
    game.Tap("Add a student");
    game.Fill("Name", {{"Ni", {}}, {"ñ", {"n", "ñ"}}, {"o Santos", {}}});
    game.Fill("Age", {{"10", {}}});
    game.Fill("Class code", {{"RIZAL5", {}}});
    game.Tap("Validate code");
    game.WaitForText("Valid code for Rizal - Luz Reyes.");
    game.Tap("Boy");
    game.browser.SaveScreenshot(screens + "/form.png");
    game.Tap("Create");
    game.WaitForText("Cloud sync successful.");
    game.WaitForStudents();
    game.OpenStudent("Niño Santos");

    game.OpenLevel1();
    game.browser.SaveScreenshot(screens + "/street.png");

    // Wings to the coin hidden over the start, and down again.
    game.Tap("Note");
    game.browser.SendText("pakpak");
    game.Tap("Gawin");
    game.Drag("Wings(Clone)", "Dude");
    game.HoldUntil("Up", "a flight above the coin", [&] { return game.Offset("Dude", "Hidden coin").y > 100; });
    game.FlyOnto("Hidden coin", "Claim");
    game.browser.SaveScreenshot(screens + "/coin.png");
    game.Tap("Claim");
    game.WaitUntil("the coin counted", [&] { return game.State({"Coins"})["points"]["Coins"]["text"] == "1"; });
    game.Tap("Drop");

    // A bridge typed and dragged over the river.
    game.WalkRightUntil("the river's bank", {"Warning sign"}, [&](const json& screen) {
        const auto gap = game.OffsetIn(screen, "Dude", "Warning sign");
        return gap && gap->x <= 0;
    });
    game.Tap("Note");
    game.browser.SendText("tulay");
    game.Tap("Gawin");
    game.Drag("Bridge(Clone)", "Bridge point");
    game.browser.SaveScreenshot(screens + "/bridge.png");
    game.WalkRightUntil("the far bank", {},
                        [&](const json& screen) { return GameInBrowser::ShowsIn(screen, "You crossed the river."); });
    game.browser.SaveScreenshot(screens + "/crossed.png");
    game.Tap("Close river panel");
    EXPECT_EQ(game.State({"Coins"})["points"]["Coins"]["text"], "2") << "the hidden one and the river's";
}

/// The web game played in headless Chromium: without a web build there is nothing to play.
class BrowserPlay : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::is_regular_file(fs::path(WEB_GAME) / "index.html")) {
            GTEST_SKIP() << "there is no web build in " << WEB_GAME << " (Tools/web-build makes it)";
        }
    }
};

TEST_F(BrowserPlay, TheDemoAndANewStudentCrossTheStreetByTouchAndKeepTheirCoinOverAReload) {
    LogWatch log;
    log.Allow("Refused ");
    for (const bool isOverHttps : {false, true}) {
        SCOPED_TRACE(isOverHttps ? "over HTTPS" : "over HTTP");
        const std::string screens = std::string(SCREENS) + (isOverHttps ? "/browser-https" : "/browser");
        WebSchool school(isOverHttps);
        GameInBrowser game(school.server->Address(), school.certificate.certificate);
        game.browser.SaveScreenshot(screens + "/title.png");
        PlayTheStreet(game, screens);

        game.browser.Reload();
        game.browser.WaitUntil("the game", "typeof window.salitaScreen == 'function'");
        game.SignInToTheDemo();
        game.OpenStudent("Niño Santos");
        EXPECT_EQ(game.State({"Coins"})["points"]["Coins"]["text"], "2");
        game.browser.SaveScreenshot(screens + "/home-after-reload.png");
    }
}

/// What a tablet's keyboard does that a desktop's does not: it holds the word being typed as a composition until a
/// space or the end of typing, and once the child has put it away it stays away though the field keeps the focus.
TEST_F(BrowserPlay, AWordStillComposingSignsInAndMakesTheThingAndATapOnItsFieldBringsTheKeyboardBack) {
    LogWatch log;
    log.Allow("Refused ");
    const std::string screens = SCREENS "/browser-keyboard";
    WebSchool school(false);
    GameInBrowser game(school.server->Address(), "");
    game.WaitForScene("MainMenuScene");
    game.Tap("Play");
    game.browser.WaitUntil("full screen", "document.fullscreenElement !== null");
    game.browser.Evaluate("document.exitFullscreen().then(() => true)");  // as opening the sign-up page does
    game.WaitForScene("GuardianLoginScene");
    game.Fill("Email", {{"ana@example.org", {}}});
    game.browser.WaitUntil("full screen again", "document.fullscreenElement !== null");

    game.Tap("Password");
    game.browser.Compose("salita123");
    game.NextFrames();
    game.browser.SaveScreenshot(screens + "/password-composing.png");
    game.Tap("Log in");
    game.WaitForStudents();
    game.OpenStudent("Maya Cruz");
    game.OpenLevel1();
    game.Tap("Note");

    // The field keeps the focus while the keyboard is away, as on Android: the box must take it again within the tap.
    game.browser.Evaluate(
        "window.focuses = {count: 0};"
        "document.addEventListener('focusin', () => ++focuses.count, true);"
        "addEventListener('pointerdown', () => { focuses.atPress = focuses.count; }, true);"
        "addEventListener('pointerup', () => { focuses.atLift = focuses.count; }, true);");
    game.Tap("Word");
    EXPECT_EQ(game.browser.Evaluate("focuses.atLift > focuses.atPress && document.activeElement.id"), "salita-typing");

    game.browser.Compose("panungkit");
    game.NextFrames();
    game.browser.SaveScreenshot(screens + "/notebook-composing.png");
    game.Tap("Gawin");
    game.Where("Panungkit(Clone)");
    EXPECT_FALSE(game.Control("Word")) << "the word box closed with the word";
}

/// Android reloads a tab that it had put away, and a classroom's Wi-Fi drops: a sign-in while the school is away says
/// so, and the next tap of Log in once it is back signs in.
TEST_F(BrowserPlay, ATabletReloadedWhileTheSchoolIsAwaySaysSoAtTheSignInAndSignsInWithOneTapOnceItIsBack) {
    LogWatch log;
    log.Allow("Refused ");
    std::optional<WebSchool> school(std::in_place, false);
    const std::string address = school->server->Address();
    GameInBrowser game(address, "");
    game.browser.WaitUntil("the service worker", "navigator.serviceWorker.controller !== null");
    game.WaitForScene("MainMenuScene");
    game.Tap("Play");
    game.WaitForScene("GuardianLoginScene");

    school.reset();
    game.browser.Reload();
    game.browser.WaitUntil("the game", "typeof window.salitaScreen == 'function'");
    game.WaitForScene("MainMenuScene");
    game.Tap("Play");
    game.WaitForScene("GuardianLoginScene");
    game.Fill("Email", {{"ana@example.org", {}}});
    game.Fill("Password", {{"salita123", {}}});
    game.Tap("Log in");
    game.WaitForText("The school cannot be reached.");
    game.browser.SaveScreenshot(SCREENS "/browser-offline/sign-in.png");

    school.emplace(false, WEB_GAME, address.substr(address.find("//") + 2));
    game.Tap("Log in");
    game.WaitForStudents();
}

/// The page's own words, which children read, in Tagalog and in English: what has arrived, and why the game cannot
/// start or keep a copy of itself.
TEST_F(BrowserPlay, ThePagesCoverShowsWhatHasArrivedAndSaysWhyTheGameCannotStartOrBeKept) {
    using testing::HasSubstr;
    LogWatch log;
    log.Allow("Refused ");
    WebSchool school(false);
    const std::string address = school.server->Address() + "/";
    const auto tablet = [](const std::string& everyPage) {
        return BrowserSettings{.width = 1280, .height = 800, .pixelRatio = 1.5, .everyPage = everyPage};
    };
    {
        SCOPED_TRACE("the loading bar");
        Browser browser(
            address, tablet("window.widths = [];"
                            "new MutationObserver(() => {"
                            "  const bar = document.querySelector('#bar div');"
                            "  if (bar && bar.style.width != widths[widths.length - 1]) widths.push(bar.style.width);"
                            "}).observe(document, {subtree: true, attributes: true});"));
        browser.WaitUntil("the game", "typeof window.salitaScreen == 'function'");
        std::vector<int> percents;
        for (const auto& width : json::parse(browser.Evaluate("JSON.stringify(widths)").get<std::string>())) {
            if (!width.get<std::string>().empty()) percents.push_back(std::stoi(width.get<std::string>()));
        }
        EXPECT_GT(percents.size(), 2u) << "the bar moves as the files come";
        EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
        EXPECT_EQ(percents.empty() ? 0 : percents.back(), 100);
    }
    {
        SCOPED_TRACE("a scene that the game does not have");
        Browser browser(address + "?scene=Nowhere", tablet(""));
        browser.WaitUntil("the cover to say so", "document.getElementById('cover').className == 'failed'");
        const auto words = browser.Evaluate("document.getElementById('cover').innerText").get<std::string>();
        EXPECT_THAT(words, HasSubstr("Hindi nakapagsimula ang laro."));
        EXPECT_THAT(words, HasSubstr("The game could not start."));
        EXPECT_THAT(words, HasSubstr("there is no scene named 'Nowhere'"));
        browser.SaveScreenshot(SCREENS "/browser-page/no-such-scene.png");
    }
    {
        SCOPED_TRACE("a browser that keeps nothing");
        Browser browser(address,
                        tablet("caches.open = () => Promise.reject(new DOMException('Full', 'QuotaExceededError'));"));
        browser.WaitUntil("the game", "typeof window.salitaScreen == 'function'");
        const auto words = browser.Evaluate("document.getElementById('notice').innerText").get<std::string>();
        EXPECT_THAT(words, HasSubstr("This browser keeps no copy of the game, so it needs the school each time"));
    }
}

/// The same build once more as a new version: its script differs by a comment, and so do its name and the manifest's.
fs::path NewBuild(const fs::path& folder, const fs::path& page = fs::path(SOURCE_FOLDER) / "App/Web") {
    const fs::path built = fs::path(WEB_GAME).parent_path(), program = folder / "program", game = folder / "web";
    fs::create_directories(program);
    for (const char* file : {"salita.js", "salita.wasm", "salita.worker.js"}) {
        fs::copy_file(built / "web-program" / file, program / file);
    }
    std::ofstream(program / "salita.js", std::ios::app) << "\n// the next version\n";
    const std::string source = SOURCE_FOLDER;
    ChildProcess pack({source + "/Tools/web-pack", "--program", program, "--assets", built / "assets", "--art",
                       source + "/Assets", "--page", page, "--out", game});
    EXPECT_EQ(pack.Wait(), 0);
    return game;
}

TEST_F(BrowserPlay, ATabletPlayingThroughAnUpdateOfTheSchoolEndsItsSceneOnTheOldBuildAndGoesOnWithTheNewOneWhole) {
    LogWatch log;
    log.Allow("Refused ");
    TemporaryFolder folder;
    const fs::path newBuild = NewBuild(folder.Path());
    std::optional<WebSchool> school(std::in_place, false);
    const std::string address = school->server->Address();
    GameInBrowser game(address, "");
    const auto version = [&] { return game.browser.Evaluate("Module.salitaVersion").get<std::string>(); };
    const std::string oldVersion = version();
    game.browser.WaitUntil("the service worker", "navigator.serviceWorker.controller !== null");
    PlayTheStreet(game, std::string(SCREENS) + "/browser-update");
    const auto coins = game.State({"Coins"})["points"]["Coins"]["text"];
    ASSERT_NE(coins, "0");

    // The school is stopped and started again on the new build, at the same address.
    school.reset();
    school.emplace(false, newBuild, address.substr(address.find("//") + 2));
    ASSERT_EQ(school->server->Address(), address);
    game.browser.Evaluate("Module.salitaCheckForUpdate().then(() => true)");
    game.browser.WaitUntil("the new version fetched", "Module.salitaNewVersion !== undefined");
    const double x = game.Where("Dude").x;
    game.HoldUntil("Right", "a few steps more on the old build", [&] { return game.Where("Dude").x > x + 100; });
    EXPECT_EQ(game.State()["scene"], "Level1");
    EXPECT_EQ(version(), oldVersion);

    game.Tap("Pause");
    game.Touch("Home");
    game.browser.Lift();  // the page leaves at once, and two frames more would not come
    WaitFor("the new version", [&] {
        try {
            return game.browser.Evaluate("window.Module !== undefined && Module.salitaVersion !== '" + oldVersion +
                                         "' && typeof salitaScreen == 'function'") == true;
        } catch (const std::runtime_error&) {
            return false;  // between the two pages
        }
    });
    game.WaitForScene("HomePageScene");
    EXPECT_EQ(game.State({"Coins"})["points"]["Coins"]["text"], coins);
    const auto files = game.browser.Evaluate(
        "Promise.all([caches.keys(), fetch('./').then((r) => r.text())]).then(([names, page]) => "
        "JSON.stringify([names, page.match(/manifest-[0-9a-f]+/)[0]]))");
    EXPECT_EQ(json::parse(files.get<std::string>()),
              json::parse(fmt::format(R"([["salita-{0}"], "manifest-{0}"])", version())));
}

/// A new version's worker that never takes over, such as one replaced by a newer one while it waits, leaves the tablet
/// playing the version that it has, rather than under the cover of the scene that it was opening.
TEST_F(BrowserPlay, ANewVersionWhoseWorkerNeverTakesOverLeavesTheTabletPlayingTheOldOne) {
    LogWatch log;
    log.Allow("Refused ");
    TemporaryFolder folder;
    const fs::path page = folder.Path() / "page";
    fs::copy(fs::path(SOURCE_FOLDER) / "App/Web", page, fs::copy_options::recursive);
    std::stringstream worker;
    worker << std::ifstream(page / "sw.js").rdbuf();
    std::string text = worker.str();
    const std::string takeOver = "self.skipWaiting()";
    ASSERT_NE(text.find(takeOver), std::string::npos);
    text.replace(text.find(takeOver), takeOver.size(), "Promise.resolve()");
    std::ofstream(page / "sw.js") << text;
    const fs::path newBuild = NewBuild(folder.Path(), page);

    std::optional<WebSchool> school(std::in_place, false);
    const std::string address = school->server->Address();
    GameInBrowser game(address, "");
    const auto version = [&] { return game.browser.Evaluate("Module.salitaVersion").get<std::string>(); };
    const std::string oldVersion = version();
    game.browser.WaitUntil("the service worker", "navigator.serviceWorker.controller !== null");
    school.reset();
    school.emplace(false, newBuild, address.substr(address.find("//") + 2));
    game.browser.Evaluate("Module.salitaCheckForUpdate().then(() => true)");
    game.browser.WaitUntil("the new version fetched", "Module.salitaNewVersion !== undefined");

    game.WaitForScene("MainMenuScene");
    game.Tap("Play");
    game.WaitForScene("GuardianLoginScene");
    EXPECT_EQ(version(), oldVersion);
    game.Fill("Email", {{"ana@example.org", {}}});
    game.Fill("Password", {{"salita123", {}}});
    game.Tap("Log in");
    game.WaitForStudents();
}

}  // namespace
}  // namespace salita
