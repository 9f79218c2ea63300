#include <fmt/core.h>

#include "Admin/Admin.h"
#include "Core/Assets.h"
#include "School/Browser.h"
#include "School/SchoolTest.h"

namespace salita {
namespace {

namespace fs = std::filesystem;

struct Tablet {
    int width, height;  // CSS pixels
    double pixelRatio;
    int canvasWidth, canvasHeight;  // the canvas's own pixels
};

// At most 1.6 device pixels to a pixel of the game's canvas (1280 by 720 at the least), never fewer than the page's.
TEST(BrowserScreen, TheCanvasHasTheScreensPixelsUpToWhatThePicturesAndTextNeed) {
    if (!fs::is_regular_file(fs::path(WEB_GAME) / "index.html")) {
        GTEST_SKIP() << "there is no web build in " << WEB_GAME << " (Tools/web-build makes it)";
    }
    TestDatabase database;
    Store store{database.Connector()};
    Import(store, ImportFile::Load(RequiredAssetPath("School/demo-school.json")));
    const Server server(store, ServerSettings{.game = WEB_GAME});
    for (const Tablet& tablet : {
             Tablet{1280, 800, 1.5, 1920, 1200},  // as sharp as it is
             Tablet{2000, 1200, 2, 2048, 1229},   // a 4000 by 2400 screen
             Tablet{1024, 768, 2, 2048, 1536},
             Tablet{2560, 1440, 1, 2560, 1440},  // a large plain screen keeps every pixel
         }) {
        SCOPED_TRACE(fmt::format("{}x{} at {}", tablet.width, tablet.height, tablet.pixelRatio));
        Browser browser(server.Address() + "/",
                        {.width = tablet.width, .height = tablet.height, .pixelRatio = tablet.pixelRatio});
        browser.WaitUntil("the title", "typeof salitaScreen == 'function' && salitaScreen().controls.length > 0");
        const auto canvas =
            nlohmann::json::parse(browser
                                      .Evaluate("JSON.stringify([document.querySelector('canvas').width, "
                                                "document.querySelector('canvas').height])")
                                      .get<std::string>());
        EXPECT_NEAR(canvas[0].get<int>(), tablet.canvasWidth, 1);
        EXPECT_NEAR(canvas[1].get<int>(), tablet.canvasHeight, 1);
    }
}

}  // namespace
}  // namespace salita
