/*
 * Builds the page that tells a guardian how to get an account: three steps, a notice, an address
 * and two buttons. It has no form of its own; the back, clear and open buttons all go to the
 * sign-up manager, which also receives the notice and the address label.
 */
#include "Kits/Interface/Page.h"
#include "Kits/SoundPlayers.h"
#include "Screens/FrontScreens.h"
#include "StudentSystem/GuardianSignUpManager.h"

namespace salita {

void BuildGuardianSignUp(Scene& scene) {
    Object& page = AddPage(scene, "Screens/school");
    AddAmbience(scene, "village");
    auto& signUp = page.Add<GuardianSignUpManager>();
    OnClick(AddBackButton(page), signUp, &GuardianSignUpManager::GoToLogin);
    AddPageTitle(page, "Create an account");

    Object& panel = AddPanel(page, "Sign-up", {.at = {0, -58}, .size = {1000, 564}});
    AddImage(panel, "Portraits/linda", {Anchor::TopLeft, {146, -142}});
    const std::pair<std::string_view, std::string> steps[] = {
        {"Icons/keyboard", "Fill in the school's sign-up page."},
        {"Icons/key", "Come back here and log in."},
        {"Icons/people", "Add your child with the teacher's class code."},
    };
    // Each step sits 76 below the last, at -66, -142 and -218. A fourth would land at -294 and run
    // into the notice, whose top edge is 273 below the panel's.
    for (float y = -66; const auto& [icon, text] : steps) {
        AddImage(panel, icon, {Anchor::TopLeft, {308, y}});
        AddLabel(panel, "Step", text, {Anchor::TopLeft, {666, y}, {620, 70}}, {Theme::Body, Anchor::Left});
        y -= 76;
    }
    signUp.messageText = AddNotice(panel, {Anchor::Bottom, {0, 246}, {920, 90}});
    signUp.addressText = AddLabel(panel, "Address", "", {Anchor::Bottom, {0, 168}, {920, 62}}, {Theme::Small});
    OnClick(AddButton(panel, "Clear saved login", {Anchor::BottomLeft, {264, 84}, {448, 100}}, {Theme::Sand, "logout"}),
            signUp, &GuardianSignUpManager::ResetGuardianAccount);
    OnClick(AddButton(panel, "Open the sign-up page", {Anchor::BottomRight, {-264, 84}, {448, 100}},
                      {Theme::Green, "next"}),
            signUp, &GuardianSignUpManager::SignUp);
}

}  // namespace salita
