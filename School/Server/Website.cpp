#include "Server/Website.h"

#include "Admin/Admin.h"
#include "Cloud/Model/Wire.h"
#include "Core/Assets.h"

namespace salita {

Website LoadWebsite() {
    const auto load = [](const char* contentType, std::string_view asset) {
        return WebFile{contentType, ReadWholeFile(RequiredAssetPath(asset))};
    };
    return {
        {std::string(Wire::SignUpPage), load("text/html; charset=utf-8", "School/Website/parent.html")},
        {"/website/parent.css", load("text/css; charset=utf-8", "School/Website/parent.css")},
        {"/website/parent.js", load("text/javascript; charset=utf-8", "School/Website/parent.js")},
        {"/website/andika-regular.ttf", load("font/ttf", "Fonts/Andika-Regular.ttf")},
        {"/website/andika-bold.ttf", load("font/ttf", "Fonts/Andika-Bold.ttf")},
        {"/website/bahay-kubo.png", load("image/png", "Art/Scenery/bahay-kubo@1x.png")},
        {"/website/coconut-palm.png", load("image/png", "Art/Scenery/coconut-palm@1x.png")},
    };
}

}  // namespace salita
