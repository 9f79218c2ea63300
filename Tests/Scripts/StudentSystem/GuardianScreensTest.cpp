/*
 * Plays the guardian's login, sign-up and student picker screens in a scripted game with an
 * embedded school behind it. The tests tap and type as a guardian would, make the transport hold
 * or fail requests, and then check the texts, the scene, the saved preferences and the log. The
 * guardian uid in the preferences tells who was admitted, and a refused or abandoned sign-in must
 * leave it empty.
 */
#include "Cloud/HttpTransport.h"
#include "ScreenFixture.h"
#include "Service/School.h"
#include "Storage/DataFolder.h"
#include "Ui/TextInput.h"

namespace salita {
namespace {

using namespace ScreenSteps;
using testing::ElementsAre;
using testing::EndsWith;

class GuardianScreens : public ScreenFixture {
protected:
    // Gives an empty string when no guardian is stored, which the tests below read as nobody being
    // admitted.
    static std::string Guardian() { return Preferences::Current().GetString(PreferenceKey::CurrentGuardianUid); }
};

TEST_F(GuardianScreens, ANewcomerGetsInWithOneTapAndThePasswordIsNeverLogged) {
    OpenLogin(game);
    game.Tap("Try the demo");
    game.WaitForText("Login successful!");
    game.WaitForText("Maya Cruz");
    EXPECT_EQ(Preferences::Current().GetString(PreferenceKey::CurrentGuardianName), "Ana Cruz");
    EXPECT_EQ(game.log.Count(DemoPassword), 0);
    EXPECT_THAT(game.Sounds(), testing::IsSupersetOf({"title-tune", "guardian-tune"}));
}

TEST_F(GuardianScreens, EnterAsksForWhatIsMissingAndSpacesAreDropped) {
    game.Open("GuardianLoginScene");
    game.Run(0.5f);
    game.PressKey(Key::Enter);
    EXPECT_TRUE(game.Shows("Please enter an email."));
    // No field is tapped before typing here or below, so the caret must already be in the field
    // that the message asks for.
    game.TypeText(" " + DemoEmail + " ");
    game.PressKey(Key::Enter);
    EXPECT_TRUE(game.Shows("Please enter a password."));
    game.TypeText(" " + DemoPassword + " ");
    // The field shows a dot for each typed character, the two spaces included. They are dropped
    // from what is submitted, not from what is shown.
    EXPECT_TRUE(game.Shows("•••••••••••"));
    game.PressKey(Key::Enter);
    game.WaitForScene("ManageStudentAccountScene");
}

TEST_F(GuardianScreens, ASlowStartUpCheckLeavesTheCaretInThePassword) {
    // The check waits for what was asked of the school before it.
    game.School().Inject(Fault::Hold);
    CloudClient::Current().Get("users/guardian-ana", NoOwner, {});
    game.Open("GuardianLoginScene");
    game.Fill("Email", DemoEmail);
    game.Fill("Password", DemoPassword.substr(0, 3));
    game.School().Release();
    game.Run(0.5f);
    // The rest is typed without tapping the field again. If the end of the start-up check moved
    // the caret, the password would stay at three characters and the login would fail.
    game.TypeText(DemoPassword.substr(3));
    game.PressKey(Key::Enter);
    game.WaitForText("Login successful!");
}

TEST_F(GuardianScreens, OnlyAParentIsAdmittedAndARefusalForgetsTheGuardianBefore) {
    // The role "Parent" with a capital letter does not count as "parent", and the second account
    // has no document under users at all. The two refusals have different messages.
    AddToSchool(R"({"accounts": [{"uid": "t", "email": "teacher@example.org", "password": "chalk-and-talk"},
                                 {"uid": "n", "email": "nobody@example.org", "password": "chalk-and-talk"}],
                    "documents": {"users/t": {"role": "Parent"}}})");
    for (const auto& [email, message] :
         {std::pair{"teacher@example.org", "This account is not registered as a parent."},
          std::pair{"nobody@example.org", "No user profile found for this account."}}) {
        // The demo guardian signs in first, so that there is a stored guardian for the refusal to
        // forget.
        OpenPicker();
        game.Tap("Back");
        game.Tap("Log out");
        // Logging out leaves the stored uid in place, so the empty uid checked below is the work
        // of the refused sign-in.
        EXPECT_EQ(Guardian(), "guardian-ana");
        SubmitLogin(game, email, "chalk-and-talk");
        game.WaitForText(message);
        EXPECT_EQ(Guardian(), "");
        EXPECT_FALSE(CloudClient::Current().CurrentUser());
    }
}

TEST_F(GuardianScreens, TheLoginOutlastsASchoolThatIsDownSilentOrFailsHalfway) {
    game.log.Allow("failed");
    game.School().InjectAlways(Fault::Fail);
    game.Open("GuardianLoginScene");
    game.Run(0.5f);
    EXPECT_FALSE(game.Shows("not ready"));
    SubmitLogin(game, DemoEmail, DemoPassword);
    game.WaitForText("The school cannot be reached. Check the Wi-Fi, then tap Log in again.");
    // The typed password stays in its field after a failure to connect, which is why tapping the
    // button is enough for the second try.
    EXPECT_TRUE(game.Shows("•••••••••"));
    game.School().InjectAlways(Fault::None);
    game.Tap("Log in");
    game.WaitForText("Login successful!");

    game.Open("GuardianLoginScene");
    game.Run(0.5f);
    // A held request gets no answer, so the sign-in stays under way until the client gives up on
    // it.
    game.School().Inject(Fault::Hold);
    const auto signIns = game.log.Count("Signing in...");
    SubmitLogin(game, DemoEmail, DemoPassword);
    // A second tap during a sign-in must not start another one, so the log line may appear just
    // once more. The fields do not take the caret in the meantime either.
    game.Tap("Log in");
    game.Tap("Email");
    EXPECT_FALSE(TextInput::Focused());
    EXPECT_EQ(game.log.Count("Signing in..."), signIns + 1);
    game.WaitForText("The school cannot be reached.");
    EXPECT_EQ(game.log.Count("Login failed."), 0) << "what the guardian typed was not wrong";

    // Here the sign-in itself gets through and the lookup of the role fails, which must end in a
    // message of its own and still allow a fresh sign-in.
    game.School().Inject(Fault::Fail, 2);
    SubmitLogin(game, DemoEmail, DemoPassword);
    game.WaitForText("Failed to verify account role.");
    SignIn(game);
}

TEST_F(GuardianScreens, AfterTenWrongPasswordsTheRightOneSaysHowLongTheAccountMustWait) {
    game.log.Expect("Signing in failed");
    game.Open("GuardianLoginScene");
    game.Run(0.5f);
    for (int i = 0; i < 10; ++i) {
        SubmitLogin(game, DemoEmail, "not the password");
        game.WaitForText("Login failed. Check email or password.");
    }
    // The password is right this time, but the ten failures before it make the school refuse the
    // account, so nobody is admitted.
    SubmitLogin(game, DemoEmail, DemoPassword);
    game.WaitForText("Too many wrong passwords: this account must wait 5 minutes.");
    game.Screenshot("front/login-must-wait");
    EXPECT_EQ(Guardian(), "");
}

TEST_F(GuardianScreens, ADeviceThatSignedInBeforeStillGetsInWhileAStrangerGuessesAtTheAccount) {
    game.log.Expect("Signing in failed");
    game.Open("GuardianLoginScene");
    game.Run(0.5f);
    SubmitLogin(game, DemoEmail, DemoPassword);
    game.WaitForText("Login successful!");
    // The first successful sign-in leaves this mark in the preferences. It is what later tells
    // this device from a stranger's, so its value must stay out of the log.
    const auto mark = Preferences::Current().GetString(PreferenceKey::SchoolDeviceMark);
    ASSERT_FALSE(mark.empty());
    EXPECT_EQ(game.log.Count(mark), 0);

    // This school works on the same database but is called directly, so its ten wrong guesses
    // count against the account without carrying the device's mark.
    School stranger(*school);
    for (int i = 0; i < 10; ++i) stranger.Handle({SignInRequest{DemoEmail, "not the password"}});
    game.Open("GuardianLoginScene");
    game.Run(0.5f);
    SubmitLogin(game, DemoEmail, DemoPassword);
    game.WaitForText("Login successful!");
    // Signing in again keeps the mark instead of replacing it.
    EXPECT_EQ(Preferences::Current().GetString(PreferenceKey::SchoolDeviceMark), mark);

    // Another device, which never signed in to the account, waits.
    Preferences::Current().DeleteKey(PreferenceKey::SchoolDeviceMark);
    game.Open("GuardianLoginScene");
    game.Run(0.5f);
    SubmitLogin(game, DemoEmail, DemoPassword);
    game.WaitForText("Too many wrong passwords: this account must wait 5 minutes.");
}

TEST_F(GuardianScreens, ASignInBegunJustAfterAnAdmissionDecidesWhereTheGuardianGoes) {
    game.log.Expect("Reading the guardian's profile failed");
    game.Open("GuardianLoginScene");
    game.Run(0.5f);
    SubmitLogin(game, DemoEmail, DemoPassword);
    game.WaitForText("Login successful!");
    // The login screen is still open after the success message, with the move to the next scene
    // yet to come. The second sign-in starts in that gap and fails at the role check.
    game.School().Inject(Fault::Fail, 2);
    game.Tap("Log in");
    game.WaitForText("Failed to verify account role.");
    // Two seconds leave time for the first admission's scene change to happen if the second
    // sign-in had failed to cancel it.
    game.Run(2);
    EXPECT_EQ(ActiveSceneName(), "GuardianLoginScene");
    EXPECT_EQ(Guardian(), "");

    SignIn(game);
}

TEST_F(GuardianScreens, LeavingDuringASignInAdmitsNobody) {
    game.Open("GuardianLoginScene");
    game.Run(0.5f);
    game.School().Inject(Fault::Hold);
    SubmitLogin(game, DemoEmail, DemoPassword);
    game.Tap("Back");
    // The answer to the sign-in arrives after its screen was left. It must neither store the
    // guardian nor pull the player out of the main menu.
    game.School().Release();
    game.Run(2);
    EXPECT_EQ(ActiveSceneName(), "MainMenuScene");
    EXPECT_EQ(Guardian(), "");
}

TEST_F(GuardianScreens, TheSignUpScreenOpensTheSchoolsPageAndClearsTheSignIn) {
    OpenPicker();
    OpenStudent(game, "Maya Cruz");
    game.Tap("Guardian");
    game.Tap("Create an account");
    game.Tap("Open the sign-up page");
    ASSERT_THAT(game.OpenedAddresses(), ElementsAre(EndsWith("/website/parent.html")));
    EXPECT_TRUE(game.Shows(game.OpenedAddresses().front())) << "a guardian whose browser stays shut needs the address";
    game.Screenshot("front/sign-up");

    // Clearing the login forgets the guardian but leaves the active student as it was.
    game.Tap("Clear saved login");
    EXPECT_EQ(Guardian(), "");
    EXPECT_EQ(StudentAccountDatabase::GetActiveStudentId(), "student-maya");
    game.Tap("Back");
    game.WaitForScene("GuardianLoginScene");
}

TEST_F(GuardianScreens, AnAccountMadeAtTheSignUpAddressLogsInAndAddsAStudent) {
    game.Open("GuardianSignUpScene");
    game.Tap("Open the sign-up page");
    const std::string& page = game.OpenedAddresses().at(0);
    // Cutting the page's address at "/website" leaves the address of the school's server, so the
    // sign-up below goes to the same place as the web page's would.
    const auto website = ConnectToSchool(page.substr(0, page.find("/website")));
    const SignUpRequest dina{.fullName = "Dina Peña", .email = "dina@example.org", .password = "mangga at bagoong"};
    ASSERT_TRUE(website->Exchange({.body = dina}, {}).status.Ok());

    game.Tap("Back");
    SignIn(game, dina.email, dina.password);
    CreateStudent(game, "Lito");
    OpenStudent(game, "Lito");
    // The name given at sign-up must come back in the document of a student whom the game created
    // later.
    EXPECT_EQ(AtSchool("students/" + StudentAccountDatabase::GetActiveStudentId()).Text("guardianName"), "Dina Peña");
}

TEST_F(GuardianScreens, ASecondGuardianSeesNoneOfTheFirstOnesStudents) {
    AddToSchool(R"({"accounts": [{"uid": "ben", "email": "ben@example.org", "password": "mangoes-in-may"}],
                    "documents": {"users/ben": {"role": "parent"}}})");
    OpenPicker();
    CreateStudent(game, "Lito");
    OpenStudent(game, "Lito");
    game.Tap("Guardian");
    SignIn(game, "ben@example.org", "mangoes-in-may");
    EXPECT_TRUE(game.Shows("No student accounts found."));
    game.Screenshot("front/picker-empty");
    EXPECT_TRUE(StudentAccountDatabase::LoadStudents().empty());
    EXPECT_FALSE(Preferences::Current().HasKey(PreferenceKey::SelectedStudentCloudId));

    // The home screen is opened directly, past the picker, to show that the first guardian's
    // active student is not picked up from there either.
    game.Open("HomePageScene");
    game.Tap("Map");
    EXPECT_TRUE(game.Shows("No active student found."));
    EXPECT_FALSE(game.Shows("Lito"));
}

TEST_F(GuardianScreens, ThePickerReadsWhateverOthersWroteAndScrollsToItsEighthStudent) {
    // The documents have wrong types and gaps on purpose. The text "9" is read as an age, the
    // number 7 as a name, and a missing name or section gets a placeholder. Ages round half to
    // even, so 10.5 becomes 10 and 11.5 becomes 12, while 9000000000 does not fit an int and is
    // shown as 0. The student with isActive false is left out.
    AddToSchool(R"({"documents": {
        "students/a": {"parentUid": "guardian-ana", "age": "9", "avatarType": "boy"},
        "students/b": {"parentUid": "guardian-ana", "studentName": "Left", "isActive": false},
        "students/c": {"parentUid": "guardian-ana", "studentName": 7, "age": 10.5, "sectionName": "Mabini"},
        "students/d": {"parentUid": "guardian-ana", "studentName": "Maria Concepcion Dimaculangan", "age": 11.5,
                       "sectionName": "Grade 5 Sampaguita"},
        "students/e": {"parentUid": "guardian-ana", "studentName": "Elias", "age": 9000000000},
        "students/f": {"parentUid": "guardian-ana"},
        "students/y": {"parentUid": "guardian-ana", "studentName": "Eighth"},
        "students/z": {"parentUid": "guardian-ana", "studentName": "Ninth"}}})");
    OpenPicker();
    for (const char* text :
         {"Unnamed Student\nAge 9 • Class: N/A", "7\nAge 10 • Class: Mabini", "Age 12", "Elias\nAge 0"}) {
        EXPECT_THAT(game.VisibleText(), testing::HasSubstr(text));
    }
    EXPECT_FALSE(game.Shows("Left"));
    game.Screenshot("front/picker-full");
    OpenStudent(game, "Eighth");
    // The id of the school's document serves both as the selected cloud student and as the active
    // student on the device.
    EXPECT_EQ(Preferences::Current().GetString(PreferenceKey::SelectedStudentCloudId), "y");
    EXPECT_EQ(StudentAccountDatabase::GetActiveStudentId(), "y");
    game.Tap("Profile");
    EXPECT_TRUE(game.Shows("Teacher: N/A\nSection: N/A"));
}

TEST_F(GuardianScreens, ThePickerOpensNoStudentWhomTheDeviceCannotStore) {
    game.log.Allow("student_student-maya.json");
    OpenPicker();
    // Returning true makes the write fail. The hook stays in force until it is reset below,
    // whatever step of writing it is asked about.
    DataFolder::Current().injectFault = [](std::string_view name, auto) { return name.starts_with("guardian_"); };
    game.Tap("Maya Cruz");
    game.WaitForText("Student data could not be saved on this device.");
    // A student who could not be stored must not become the selected or active one, or the game
    // would go on with a student whose file is missing.
    EXPECT_EQ(StudentAccountDatabase::GetActiveStudentId(), "");
    EXPECT_FALSE(Preferences::Current().HasKey(PreferenceKey::SelectedStudentCloudId));

    DataFolder::Current().injectFault = nullptr;
    OpenStudent(game, "Maya Cruz");
}

TEST_F(GuardianScreens, ThePickerRecoversFromASilentSchoolAndMayBeLeftWhileItLoads) {
    game.log.Expect("Loading the guardian's students failed");
    OpenPicker();
    game.School().Inject(Fault::Hold);
    game.Tap("Refresh");
    game.WaitForText("Failed to load student accounts.");
    // A failed refresh takes the old list away, so a student from before cannot be opened by
    // mistake.
    EXPECT_FALSE(game.CanTap("Maya Cruz"));
    game.Tap("Refresh");
    game.WaitForText("Maya Cruz");

    game.School().Inject(Fault::Hold);
    game.Tap("Refresh");
    game.Tap("Back");
    // The held list arrives when the picker is already closed. The menu must stay usable, and the
    // picker must load normally when it is opened again.
    game.School().Release();
    game.Run(0.5f);
    game.Screenshot("front/parent-menu");
    game.Tap("Choose a student");
    OpenStudent(game, "Maya Cruz");
}

TEST_F(GuardianScreens, APickerThatCannotReachTheSchoolSaysSoAndRefreshesOnceItIsBack) {
    game.log.Expect("Loading the guardian's students failed");
    OpenPicker();
    game.Tap("Back");
    // Unlike the test above, the very first load of a newly opened picker fails here, and it fails
    // at once instead of going unanswered.
    game.School().Inject(Fault::Fail);
    game.Tap("Choose a student");
    game.WaitForText("Failed to load student accounts.");
    EXPECT_FALSE(game.CanTap("Maya Cruz"));
    game.Tap("Refresh");
    OpenStudent(game, "Maya Cruz");
}

}  // namespace
}  // namespace salita
