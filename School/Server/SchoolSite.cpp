/*
 * Lists the files of the school's website and loads them into one Website, keyed by the address
 * that a browser asks for. The table is the whole list: a new page, script or picture is served
 * from here only once it has a line in it.
 */
#include "Core/Assets.h"
#include "Server/Website.h"

namespace salita {
namespace {

// The pages reach nothing beyond the school, and no other site may frame them or send them a form.
constexpr char SitePolicy[] =
    "default-src 'self'; img-src 'self' data:; form-action 'none'; frame-ancestors 'none'; base-uri 'none'";

// The server looks up a request's path whole, so `address` must match to the last character:
// "/website/" is an entry, "/website" is not. The index page therefore has two entries.
struct SiteFile {
    const char* address;
    const char* asset;
};

// clang-format off
constexpr SiteFile SiteFiles[] = {
    {"/website/",                   "School/Website/index.html"},
    {"/website/index.html",         "School/Website/index.html"},
    {"/website/parent.html",        "School/Website/parent.html"},
    {"/website/family.html",        "School/Website/family.html"},
    {"/website/class.html",         "School/Website/class.html"},
    {"/website/parent.css",         "School/Website/parent.css"},
    {"/website/site.css",           "School/Website/site.css"},
    {"/website/parent.js",          "School/Website/parent.js"},
    {"/website/site.js",            "School/Website/site.js"},
    {"/website/sign-in.js",         "School/Website/sign-in.js"},
    {"/website/family.js",          "School/Website/family.js"},
    {"/website/class.js",           "School/Website/class.js"},
    {"/website/quiz.js",            "School/Website/quiz.js"},
    {"/website/andika-regular.ttf", "Fonts/Andika-Regular.ttf"},
    {"/website/andika-bold.ttf",    "Fonts/Andika-Bold.ttf"},
    {"/website/bahay-kubo.png",     "Art/Scenery/bahay-kubo@1x.png"},
    {"/website/coconut-palm.png",   "Art/Scenery/coconut-palm@1x.png"},
    {"/website/avatar-girl.png",    "Art/Portraits/avatar-girl@1x.png"},
    {"/website/avatar-boy.png",     "Art/Portraits/avatar-boy@1x.png"},
};
// clang-format on

}  // namespace

Website LoadSchoolSite() {
    Website website;
    for (const auto& [address, asset] : SiteFiles) {
        // Every file gets the same policy, pictures and fonts included. SitePolicy has static
        // storage, so a pointer to it stays valid for as long as the website is kept.
        website.emplace(address, LoadWebFile(RequiredAssetPath(asset), SitePolicy));
    }
    return website;
}

}  // namespace salita
