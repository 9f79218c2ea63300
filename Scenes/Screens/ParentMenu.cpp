/*
 * Builds the parent menu: two tiles and a log-out button, wired to the methods of one
 * AdminParentManager. The manager is added to the page before the buttons because the click
 * handlers need a reference to it.
 */
#include "Kits/Interface/Page.h"
#include "Screens/FrontScreens.h"
#include "StudentSystem/AdminParentManager.h"

namespace salita {

void BuildParentMenu(Scene& scene) {
    Object& page = AddPage(scene, "Screens/school");
    auto& menu = page.Add<AdminParentManager>();
    AddPageTitle(page, "Parent menu");
    AddIdler(page, "linda", {-500, -320}, 1.9f);
    AddIdler(page, "lolo", {500, -320}, 1.9f, true);

    // The tile gets no picture of its own, since two avatars are laid on it instead. Their middles
    // are 124 apart and they are 170 wide, so they overlap by 46.
    Button& choose = AddTile(page, "Choose a student", "", {.at = {-180, 20}, .size = {330, 300}}, Theme::Gold);
    AddImage(choose.Owner(), GirlAvatar, {.at = {-62, 40}, .size = {170, 170}});
    AddImage(choose.Owner(), BoyAvatar, {.at = {62, 20}, .size = {170, 170}});
    OnClick(choose, menu, &AdminParentManager::GoToManageStudent);

    Button& add = AddTile(page, "Add a student", GirlAvatar, {.at = {180, 20}, .size = {330, 300}}, Theme::Green);
    Object& badge = AddBox(add.Owner(), "Badge", {.at = {80, -28}, .size = {88, 88}}, Theme::Pill);
    AddImage(badge, "Icons/plus", {});
    OnClick(add, menu, &AdminParentManager::GoToCreateStudent);

    OnClick(AddButton(page, "Log out", {.at = {0, -220}, .size = {280, 92}}, {Theme::Cream, "logout"}), menu,
            &AdminParentManager::Logout);
}

}  // namespace salita
