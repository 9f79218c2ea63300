/*
 * Builds the child's home page: a badge with name and coins, a large button to the map, and tiles
 * for quizzes, lore cards and help. A home page manager receives the clicks for the profile, the
 * map and the guardian's login, along with the labels of the profile card. What opens over the
 * front is added to the page itself, beside the group that holds the front.
 */
#include "Classroom/QuizPageUIManager.h"
#include "Effects/PulseEffect.h"
#include "Kits/Help/HowToPlay.h"
#include "Kits/Interface/Page.h"
#include "Kits/SoundPlayers.h"
#include "Screens/FrontScreens.h"
#include "Screens/LoreLibrary.h"
#include "Screens/QuizPage.h"
#include "StudentSystem/HomePageManager.h"
#include "StudentSystem/StudentAccountDatabase.h"

namespace salita {
namespace {

/// Says whose page this is, which matters on a shared tablet, and opens their profile card.
void AddStudentBadge(Object& homePanel, HomePageManager& home) {
    // With no active student a default profile stands in, so the page still builds. The name,
    // picture and coins are read once, here, and nothing in this function refreshes them.
    const StudentProfile student = StudentAccountDatabase::LoadActiveStudent().value_or(StudentProfile{});
    Object& badge =
        AddBox(homePanel, "Profile", {Anchor::TopLeft, {234, -76}, {420, 104}}, Theme::ButtonFace(Theme::Cream, 52));
    // Any avatar type other than the exact word Boy gets the girl's picture.
    AddImage(badge, student.avatarType == "Boy" ? BoyAvatar : GirlAvatar, {Anchor::Left, {50, 3}, {98, 98}});
    AddLabel(badge, "Name", student.studentName, Inset(112, 6, 28, 12), {Theme::Caption, Anchor::Left});
    // The button is added to the box itself, so the whole badge can be pressed.
    OnClick(badge.Add<Button>(), home, &HomePageManager::OpenProfile);

    Object& purse = AddBox(homePanel, "Purse", {Anchor::TopLeft, {540, -74}, {156, 72}}, Theme::Pill);
    AddImage(purse, "Icons/coin", {Anchor::Left, {38, 0}, {54, 54}});
    AddLabel(purse, "Coins", std::to_string(student.progress.coins), Inset(66, 4, 18, 4), {Theme::Heading});
}

void AddPlayButton(Object& homePanel, HomePageManager& home) {
    Object& play = AddBox(homePanel, "Map", {.at = {250, 86}, .size = {660, 200}}, Theme::ButtonFace(Theme::Green, 36));
    AddImage(play, "Icons/map", {Anchor::Left, {104, 3}, {128, 128}}).Owner().Add<PulseEffect>();
    AddLabel(play, "Caption", "Play!", {.at = {30, 32}, .size = {300, 80}}, {Theme::Title});
    AddLabel(play, "Hint", "Pick a place on the map", {.at = {30, -30}, .size = {330, 50}});
    AddImage(play, "Icons/play", {Anchor::Right, {-74, 3}, {84, 84}});
    OnClick(play.Add<Button>(), home, &HomePageManager::GoToMap);
}

void AddProfileCard(Object& page, HomePageManager& home) {
    const Modal card = AddModal(page, "Profile card", {900, 480});
    home.profileModal = card.root;
    // Both pictures are handed over, since the image below is created without one and the choice
    // is left to the manager.
    home.girlAvatarSprite = Sprite(GirlAvatar);
    home.boyAvatarSprite = Sprite(BoyAvatar);
    home.profileAvatarImage = AddImage(card.panel, "", {Anchor::Left, {170, -44}, {260, 260}});
    Object& band = AddBox(card.panel, "Band", {Anchor::Top, {-54, -72}, {744, 96}}, Theme::Card);
    home.profileStudentNameText = AddLabel(band, "Name", "", Inset(20, 2, 20, 2), {Theme::Title});
    OnClick(AddRoundButton(card.panel, "Close profile", "close", {Anchor::TopRight, {-68, -72}}), home,
            &HomePageManager::CloseProfile);

    // Keeps its own y between calls and moves it down by 76 before each use, so the order of the
    // calls is the order of the lines: -172, -248, -324 and -400 in a card 480 tall.
    auto line = [&, y = -96.0f](std::string_view icon) mutable -> Label& {
        y -= 76;
        AddImage(card.panel, icon, {Anchor::TopLeft, {368, y}, {54, 54}});
        return AddLabel(card.panel, "Line", "", {Anchor::TopLeft, {642, y}, {460, 74}}, {Theme::Caption, Anchor::Left});
    };
    home.profileAgeText = line("Icons/heart");
    home.profileGradeLevelText = line("Icons/star");
    home.profileTeacherText = line("Icons/profile");
    home.profileSectionText = line("Icons/people");
}

}  // namespace

void BuildHomePage(Scene& scene) {
    Object& page = AddPage(scene, "Screens/home");
    AddAmbience(scene, "backyard");
    auto& home = page.Add<HomePageManager>();

    Object& homePanel = AddGroup(page, "Home");
    AddIdler(homePanel, "dude-idle", {-380, -312}, 2.2f);
    AddSpeech(homePanel, "Tara, laro tayo!", {.at = {-350, 30}, .size = {330, 84}});
    AddStudentBadge(homePanel, home);
    OnClick(AddButton(homePanel, "Guardian", {Anchor::TopRight, {-148, -74}, {248, 92}}, {Theme::Cream, "logout"}),
            home, &HomePageManager::GoToAdminLogin);
    AddPlayButton(homePanel, home);
    // Tiles 208 wide at 24, 250 and 476 span -80 to 580, the same edges as the play button, which
    // is 660 wide at 250.
    const auto tile = [&](std::string caption, std::string_view icon, float x, Color color) -> Button& {
        return AddTile(homePanel, std::move(caption), icon, {.at = {x, -140}, .size = {208, 204}}, color);
    };
    OnClick(tile("Quizzes", "Icons/quiz", 24, Theme::Gold), AddQuizPage(page, homePanel),
            &QuizPageUIManager::OpenQuizPage);
    // This tile gets no click handler here: the library takes the button itself.
    AddLoreLibrary(page).openLibraryButton = tile("Lore cards", "Icons/creature", 250, Theme::Sky);
    OnClick(tile("How to play", "Icons/help", 476, Theme::Cream), AddHowToPlay(page),
            &HowToPlayController::OpenHowToPlayMenu);
    home.messageText = AddNotice(homePanel, {.at = {250, -296}, .size = {660, 60}});

    AddProfileCard(page, home);
}

}  // namespace salita
