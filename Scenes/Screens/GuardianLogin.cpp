/*
 * Builds the page where a guardian logs in, with a second way in through a demo account. One login
 * manager sits on the page and holds both inputs and the notice; the Log in button, a submit in
 * either field and the demo button all end in its Login. The manager is therefore added before the
 * fields that are bound to it.
 */
#include "Cloud/CloudClient.h"
#include "Kits/Interface/Fader.h"
#include "Kits/Interface/Page.h"
#include "Kits/SoundPlayers.h"
#include "Screens/FrontScreens.h"
#include "StudentSystem/GuardianLoginManager.h"

namespace salita {
namespace {

// Submitting from either field logs in at once, the same as a press on the button.
TextInput& AddField(Object& panel, const std::string& name, std::string placeholder, float y,
                    GuardianLoginManager& login) {
    AddLabel(panel, name + " caption", name, {Anchor::TopLeft, {120, y}, {170, 60}}, {Theme::Caption, Anchor::Left});
    TextInput& input = AddTextInput(panel, name, std::move(placeholder), {Anchor::TopRight, {-356, y}, {640, 88}});
    input.onSubmit.Add(login, &GuardianLoginManager::Login);
    return input;
}

/// Shows only on the demo school.
void AddDemoCard(Object& page, GuardianLoginManager& login) {
    Object& card = AddPanel(page, "Demo card", {Anchor::Top, {0, -606}, {880, 176}});
    card.SetActive(false);
    AddImage(card, "Portraits/lolo", {Anchor::Left, {92, 4}, {136, 136}});
    Label& text = AddLabel(card, "Demo account", "", Inset(178, 12, 290, 20), {Theme::Body, Anchor::Left});
    Button& use = AddButton(card, "Try the demo", {Anchor::Right, {-160, 4}, {248, 100}}, {Theme::Gold});

    // The card stays hidden unless an account comes back. What the callback captures are
    // references to parts of the scene, not locals of this function, so it can still run after the
    // function has returned.
    CloudClient::Current().FindDemoAccount(&card, [&](const std::optional<DemoAccount>& demo) {
        if (!demo) return;
        Show(&card);
        text.text = "New here? Be our guest!\nEmail: " + demo->email + "\nPassword: " + demo->password;
        // Copies the account, because demo is only the callback's argument while the click comes
        // later.
        OnClick(use, [&login, account = *demo] {
            // Both fields are filled before Login runs, so the page shows which account is in use.
            SetText(login.usernameInput, account.email);
            SetText(login.passwordInput, account.password);
            login.Login();
        });
    });
}

}  // namespace

void BuildGuardianLogin(Scene& scene) {
    Object& page = AddPage(scene, "Screens/school");
    AddAmbience(scene, "village");
    AddFader(scene);
    auto& login = page.Add<GuardianLoginManager>();

    AddIdler(page, "linda", {-540, -330}, 1.6f);
    AddIdler(page, "dude-idle", {540, -334}, 1.5f, true);
    OnClick(AddBackButton(page), [] { LoadScene("MainMenuScene"); });

    Object& panel = AddPanel(page, "Login", {Anchor::Top, {0, -262}, {880, 476}});
    AddLabel(panel, "Title", "Welcome, guardian!", {Anchor::Top, {0, -48}, {800, 72}}, {Theme::Title});
    login.usernameInput = AddField(panel, "Email", "name@example.org", -136, login);
    login.passwordInput = AddField(panel, "Password", "", -236, login);
    login.passwordInput->isPassword = true;
    login.messageText = AddNotice(panel, {Anchor::Top, {0, -317}, {808, 54}});

    OnClick(AddButton(panel, "Create an account", {Anchor::BottomLeft, {226, 74}, {380, 92}}, {Theme::Sand, "plus"}),
            [] { LoadScene("GuardianSignUpScene"); });
    OnClick(AddButton(panel, "Log in", {Anchor::BottomRight, {-226, 74}, {380, 92}}, {Theme::Green, "key"}), login,
            &GuardianLoginManager::Login);
    AddDemoCard(page, login);
}

}  // namespace salita
