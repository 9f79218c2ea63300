/*
 * Plays the school's website in a browser against the real game, both working on one store. The
 * fixture opens the store in the game's own folder and serves it over HTTPS with a certificate
 * made for the test, so a change on the site can be looked up in the game and the other way round.
 * Pages answer in their own time, so a step waits for the text or control it needs before the test
 * goes on; the checks that look only once come after such a wait. Screenshots are taken along the
 * way.
 */
#include <fstream>

#include "Admin/Teachers.h"
#include "Embedded/EmbeddedSchool.h"
#include "Playthroughs/Level1Steps.h"
#include "Server/Server.h"
#include "Support/ClassroomFixture.h"
#include "Support/Playthrough.h"
#include "Support/ScreenSteps.h"

// The game has a Browser of its own, which opens the system's; the tests' Chromium goes by another name here.
#define Browser ChromiumPage
#include "School/Browser.h"
#undef Browser

namespace salita {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

constexpr char Password[] = "mangga at bagoong";
// The two sizes differ in more than width: the tablet keeps the mobile setting as it is by
// default, and the desktop turns it off.
const BrowserSettings Tablet{.width = 1280, .height = 800, .pixelRatio = 1};
const BrowserSettings Desktop{.width = 1600, .height = 1000, .pixelRatio = 1, .isMobile = false};

/// Clicks the button, choice or link with this caption, the first whose list item, section or form also shows
/// `near`, once it is on the page.
void Press(ChromiumPage& page, const std::string& caption, const std::string& near = "") {
    // Both texts go in as JSON strings, which are also valid JavaScript, so quotes in a caption
    // cannot end the string early. The doubled braces come out single after formatting.
    const auto script = fmt::format(
        "(() => {{ const found = [...document.querySelectorAll('button, label.choice, a')].find((each) =>"
        "  each.offsetParent && each.innerText.trim() == {} && !each.disabled &&"
        "  (each.closest('li, section, form, main')?.innerText ?? '').includes({}));"
        "if (!found) return null;"
        "found.scrollIntoView({{block: 'center'}});"
        "found.click();"
        "return true; }})()",
        json(caption).dump(), json(near).dump());
    WaitFor("the control " + caption, [&] { return page.Evaluate(script) == true; });
}

// Looks once and does not wait, so the page has to be settled before this is called.
bool Shows(ChromiumPage& page, const std::string& text) {
    return page.Evaluate(fmt::format("document.body.innerText.includes({})", json(text).dump())) == true;
}

// What has been typed into a field is in its value and not in the page's text, so Shows cannot
// find it.
std::string ValueOf(ChromiumPage& page, const std::string& id) {
    return page.Evaluate(fmt::format("document.getElementById({}).value", json(id).dump())).get<std::string>();
}

// Binary mode keeps the "\r\n" line ends as they are in the file. A file that cannot be opened
// gives an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// A certificate of our own for loopback, made as Docs/school.md says.
struct LoopbackCertificate {
    LoopbackCertificate() {
        // The address stands in subjectAltName because browsers look there and ignore the common
        // name. The key is left without a passphrase so that the server can load it unattended.
        ChildProcess openssl({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                              "-nodes", "-days", "1", "-subj", "/CN=Salita school", "-addext",
                              "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
        if (openssl.Wait() != 0) throw std::runtime_error(openssl.Errors());
    }

    // Must stay above the two paths, which are built from it, and is removed with the struct, so
    // the files last only as long as this object.
    TemporaryFolder folder;
    const std::string certificate = folder.Path() / "school.pem";
    const std::string key = folder.Path() / "school.key";
};

/// The game, and the school's website served over HTTPS from the game's own school.
class Website : public testing::Test {
protected:
    Website() {
        game.log.Allow("Refused ");
        game.log.Allow("HTTP: ");
        // Port 0 lets the system pick a free one; Site() reads the real address from the server.
        StartServer("127.0.0.1:0");
    }

    void StartServer(const std::string& listen) {
        // Any server that is still running is destroyed before the new one starts.
        server.emplace(*store, ServerSettings{.listen = listen, .certificate = tls.certificate, .key = tls.key});
    }

    void StopServer() {
        address = server->Address();
        server.reset();
    }

    /// At the same address.
    void StartServerAgain() { StartServer(address.substr(address.find("//") + 2)); }

    std::string Site() const { return server->Address() + "/website/"; }

    // Takes its own copy, so the shared constants stay without a certificate.
    BrowserSettings Trusting(BrowserSettings settings) const {
        settings.trustedCertificate = tls.certificate;
        return settings;
    }

    std::unique_ptr<ChromiumPage> SignedIn(const std::string& email, const BrowserSettings& settings,
                                           const std::string& password = Password) {
        auto page = std::make_unique<ChromiumPage>(Site(), Trusting(settings));
        page->Type("Email", email);
        page->Type("Password", password);
        page->PressEnter();
        // The question mark lets the script run while the element is not there yet; it then yields
        // nothing and is tried again.
        page->WaitUntil("the signed-in page", "document.getElementById('who')?.innerText.startsWith('Signed in')");
        return page;
    }

    // Read straight from the store and not from a page, so it shows what was saved and not what
    // the site believes.
    int StudentCount(const std::string& classroom) {
        int count = 0;
        store->Read(
            [&](Tables& tables) { count = tables.documents.Get("classrooms/" + classroom).Int("studentCount"); });
        return count;
    }

    // The order of these members matters: the store lies in the game's folder, and the server uses
    // the store and the certificate's files. They are destroyed in reverse, so the server stops
    // first.
    Player game;
    std::unique_ptr<Store> store = OpenEmbeddedStore(game.Folder());
    LoopbackCertificate tls;
    std::optional<Server> server;
    std::string address;
};

TEST_F(Website, AGuardiansChangesOnTheSiteAreWhatTheGamesStudentPickerShows) {
    ChromiumPage page(Site() + "parent.html", Trusting(Tablet));
    page.SaveScreenshot(WEBSITE_SCREENS "/tablet/parent.png");
    page.Type("Your name", "Dina Santos");
    page.Type("Email", "dina@example.org");
    page.Type("Password", Password);
    page.PressEnter();
    page.WaitForText("log in as dina@example.org");
    Press(page, "sign in to the school's website");
    page.WaitForText("Sign in to the school");
    page.SaveScreenshot(WEBSITE_SCREENS "/tablet/sign-in.png");
    page.Type("Email", " dina@example.org");
    page.Type("Password", Password);
    page.PressEnter();
    page.WaitForText("No children yet.");
    EXPECT_EQ(page.Evaluate("(localStorage.getItem('salita-device') ?? '').length > 0"), true)
        << "the browser keeps the school's mark, so that a stranger on its network cannot keep it out";

    // The later checks are relative to this, so they do not depend on how many students the school
    // begins with.
    const int before = StudentCount("rizal");
    for (const auto& [name, age, code, avatar] :
         {std::tuple{"Jun Cruz", "10", " rizal5 ", "Boy"}, std::tuple{"Lea Cruz", "9", "RIZAL5", "Girl"}}) {
        page.Type("Name", name);
        page.Type("Age", age);
        page.Type("Class code", code);
        Press(page, "Validate code");
        page.WaitForText("Valid code for Rizal - Luz Reyes.");
        Press(page, avatar);
        Press(page, "Add child");
        page.WaitUntil(name,
                       fmt::format("document.getElementById('children').innerText.includes({})", json(name).dump()));
    }
    EXPECT_EQ(StudentCount("rizal"), before + 2);
    EXPECT_TRUE(Shows(page, "Has not finished a chapter yet."));

    // Each child has a button with this caption, so the child's name picks the right one.
    Press(page, "Change", "Jun Cruz");
    page.WaitForText("Change Jun Cruz");
    page.Type("Name", "Junior Cruz");
    // The refusal leaves the form open, so the corrected age can be typed into the same field.
    page.Type("Age", "7.5");
    Press(page, "Save");
    page.WaitForText("Please enter a valid age.");
    page.Type("Age", "11");
    Press(page, "Save");
    page.WaitForText("Age 11 • Class: Rizal");

    // The first press only asks. The count is checked after the second, when one of the two added
    // children is left.
    Press(page, "Delete", "Lea Cruz");
    page.WaitForText("Delete Lea Cruz for good?");
    page.SaveScreenshot(WEBSITE_SCREENS "/tablet/family.png");
    Press(page, "Yes, delete", "Lea Cruz");
    page.WaitUntil("Lea gone", "!document.getElementById('children').innerText.includes('Lea Cruz')");
    EXPECT_EQ(StudentCount("rizal"), before + 1);

    ScreenSteps::OpenLogin(game);
    ScreenSteps::SignIn(game, "dina@example.org", Password);
    EXPECT_TRUE(game.Shows("Junior Cruz"));
    EXPECT_TRUE(game.Shows("Age 11"));
    EXPECT_FALSE(game.Shows("Lea Cruz"));
    // "Jun Cruz" is not a part of "Junior Cruz", so this really shows that the old name is gone.
    EXPECT_FALSE(game.Shows("Jun Cruz"));
    game.Screenshot("website/picker-after-the-site");
}

TEST_F(Website, ATeachersClassAndQuizReachTheGameAndTheChildsAnswersComeBackToTheTeacher) {
    // Without a teacher id the account gets a new teacher, who has no classes yet, as the first
    // text on the page expects.
    AddTeacher(*store, {"nora@example.org", Password, "Nora Santos", ""});
    const auto signedIn = SignedIn("nora@example.org", Tablet);
    ChromiumPage& page = *signedIn;
    page.WaitForText("Make your first class below.");
    page.Type("New class", "Mabini");
    Press(page, "Make class");
    page.WaitForText("This class has no code yet.");
    Press(page, "Make a class code");
    page.WaitForText("On: parents can use it.");
    const std::string code = page.Evaluate("document.querySelector('.code').innerText").get<std::string>();
    EXPECT_THAT(code, testing::MatchesRegex("[A-Z2-9]{8}"));

    Press(page, "Write a quiz");
    page.WaitForText("The right answer");
    page.Type("Number", "1");
    page.Type("Title", "Across the River");
    page.Type("Question 1", "Which word means \"bridge\"?");
    const std::vector<std::vector<std::string>> choices{{"hagdan", "tulay", "ibon", "susi"},
                                                        {"garlic", "stick", "wings", "spear"}};
    // Adding the index to 'A' gives the letter's number, 65 for the first, and {:c} prints it as a
    // letter.
    for (int letter = 0; letter < 4; ++letter) {
        page.Type(fmt::format("Question 1, choice {:c}", 'A' + letter), choices[0][letter]);
    }
    Press(page, "B", "Question 1");
    Press(page, "Add a question");
    page.Type("Question 2", "What does \"pakpak\" mean?");
    // Stops after C on purpose: the empty choice D is the first mistake that saving has to report.
    for (int letter = 0; letter < 3; ++letter) {
        page.Type(fmt::format("Question 2, choice {:c}", 'A' + letter), choices[1][letter]);
    }
    Press(page, "Save quiz");
    page.WaitForText("Question 2: choice D is empty.");
    // The focus must have moved to the field at fault, which is recognised by its label.
    EXPECT_EQ(page.Evaluate("document.activeElement.labels[0].innerText"), "Question 2, choice D");
    page.Type("Question 2, choice D", "spear");
    Press(page, "Save quiz");
    page.WaitForText("Question 2: choose the right answer, A, B, C or D.");
    Press(page, "C", "Question 2");
    page.SaveScreenshot(WEBSITE_SCREENS "/tablet/quiz.png");

    // The school restarts as the teacher saves: nothing typed is lost, and the next try goes through.
    StopServer();
    Press(page, "Save quiz");
    page.WaitForText("The school cannot be reached just now.");
    // The value is read while the server is still down, so it can only have come from the page
    // itself.
    EXPECT_EQ(ValueOf(page, "quiz-title"), "Across the River");
    StartServerAgain();
    Press(page, "Save quiz");
    page.WaitForText("Level quiz 1: Across the River");

    // A child joins with the code in the game, finishes chapter 1 and takes the quiz.
    ScreenSteps::OpenLogin(game);
    ScreenSteps::SignIn(game);
    ScreenSteps::FillStudentForm(game, "Tala Santos", code);
    EXPECT_TRUE(game.Shows("Valid code for Mabini - Nora Santos."));
    game.Tap("Create");
    game.WaitForText("Cloud sync successful.");
    game.WaitForScene("ManageStudentAccountScene");
    game.WaitUntil("the list of students", [&] { return !game.Shows("Loading students"); });
    ScreenSteps::OpenStudent(game, "Tala Santos");
    ScreenSteps::OpenMap(game);
    ScreenSteps::OpenLevel(game, 1);
    PlayLevel1(game);
    game.WaitForScene("ChapterCompleteScene");
    game.Run(2);
    game.Tap("Quiz");
    game.WaitForText("Quiz 1\nAcross the River");
    game.Tap("Quiz 1");
    // B is right for the first question, and A is wrong for the second, where C was marked. That
    // gives the 1 of 2 here and the same two answers on the teacher's page and in the files below.
    AnswerQuiz(game, "BA");
    game.WaitForText("Score: 1 / 2\nResult saved.");
    game.Screenshot("website/quiz-taken");

    Press(page, "Mabini");
    // The page was opened before the child played, so this text shows that going back to the class
    // fetches new results.
    page.WaitForText("1. B, right; 2. A, wrong (C)");
    EXPECT_TRUE(Shows(page, "1 of 2"));
    EXPECT_TRUE(Shows(page, "1 student."));
    page.WaitForText("Tala Santos: ");  // on the chapter 1 board
    page.SaveScreenshot(WEBSITE_SCREENS "/tablet/class.png");
    page.Evaluate("document.getElementById('students').scrollIntoView()");
    page.SaveScreenshot(WEBSITE_SCREENS "/tablet/class-results.png");

    const TemporaryFolder downloads;
    page.AllowDownloads(downloads.Path());
    Press(page, "Download the class (CSV)");
    Press(page, "Download every answer (CSV)");
    const fs::path classFile = downloads.Path() / "Mabini.csv", answersFile = downloads.Path() / "Mabini answers.csv";
    // Pressing the buttons only starts the downloads, so both files must have appeared before
    // either is read.
    WaitFor("the two files", [&] { return fs::exists(classFile) && fs::exists(answersFile); });
    const std::string sheet = ReadFile(classFile), answers = ReadFile(answersFile);
    EXPECT_THAT(sheet, HasSubstr("\"Name\",\"Age\",\"Can play up to level\",\"Chapters finished\""));
    // The quiz is the last column of the heading, and the child's row follows directly after the
    // line end. The result "1 of 2" is likewise expected at the end of its row.
    EXPECT_THAT(sheet, HasSubstr("\"Level quiz 1: Across the River\"\r\n\"Tala Santos\",\"10\","));
    EXPECT_THAT(sheet, HasSubstr(",\"1 of 2\"\r\n"));
    // A quote inside a value is doubled, as CSV requires. After the question come the child's
    // answer, the right answer and whether they agree.
    EXPECT_THAT(answers, HasSubstr("\"Tala Santos\",\"Level quiz 1: Across the River\",\"1\","
                                   "\"Which word means \"\"bridge\"\"?\",\"B\",\"B\",\"yes\"\r\n"));
    EXPECT_THAT(answers, HasSubstr("\"2\",\"What does \"\"pakpak\"\" mean?\",\"A\",\"C\",\"no\"\r\n"));
}

TEST_F(Website, EveryPageOnADesktop) {
    // Joins the account to a teacher the school already has, so the class page has students and
    // times to show, unlike that of a new teacher.
    AddTeacher(*store, {"nora@example.org", Password, "Nora Santos", "teacher-reyes"});
    {
        ChromiumPage page(Site(), Trusting(Desktop));
        page.SaveScreenshot(WEBSITE_SCREENS "/desktop/sign-in.png");
        Press(page, "Create a parent account");
        page.WaitForText("Create a parent account\n");
        page.SaveScreenshot(WEBSITE_SCREENS "/desktop/parent.png");
    }
    {
        // An account that comes with the embedded school, so it has its own password and not the
        // one used for accounts made here.
        const auto signedIn = SignedIn("ana@example.org", Desktop, "salita123");
        ChromiumPage& page = *signedIn;
        page.WaitForText("Maya Cruz");
        page.WaitForText("Has not played yet.");
        page.SaveScreenshot(WEBSITE_SCREENS "/desktop/family.png");
    }
    const auto signedIn = SignedIn("nora@example.org", Desktop);
    ChromiumPage& page = *signedIn;
    // Waiting for a time on the board makes sure that the screenshot is not taken while the class
    // is still loading.
    page.WaitForText("Hiraya Flores: 04:31");
    page.SaveScreenshot(WEBSITE_SCREENS "/desktop/class.png");
    Press(page, "Write a quiz");
    page.WaitForText("The right answer");
    page.SaveScreenshot(WEBSITE_SCREENS "/desktop/quiz.png");
    // If anything stuck out, the page would scroll sideways and its scroll width would exceed the
    // visible width.
    EXPECT_EQ(page.Evaluate("document.documentElement.scrollWidth <= document.documentElement.clientWidth"), true)
        << "nothing is wider than the window";
}

}  // namespace
}  // namespace salita
