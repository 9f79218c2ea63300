/*
 * Sets up a signed-in game with Maya Cruz's page open, and gives tests the teacher's import and
 * export on that game's own store. Both helpers open the store in the game's folder, so they work
 * on the data that the running game uses.
 */
#include "Support/ClassroomFixture.h"

#include <sstream>

#include "Admin/Admin.h"
#include "Cloud/CloudClient.h"
#include "Embedded/EmbeddedSchool.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Support/ScreenSteps.h"

namespace salita {

void ImportDocuments(const Playtest& game, const nlohmann::json& documentsByPath) {
    const nlohmann::json file{{"documents", documentsByPath}};
    Import(*OpenEmbeddedStore(game.Folder()), ImportFile::Parse(file.dump()));
}

nlohmann::json ExportedDocuments(const Playtest& game, const std::string& path) {
    std::stringstream file;
    ExportDocuments(*OpenEmbeddedStore(game.Folder()), path, file);
    return nlohmann::json::parse(file)["documents"];
}

void AnswerQuiz(Playtest& game, std::string_view letters) {
    for (const char letter : letters) {
        game.Tap(fmt::format("Choice {}", letter));
        // Submit is preferred whenever it can be tapped, so the number of letters must match the
        // number of questions.
        game.Tap(game.CanTap("Submit") ? "Submit" : "Next");
    }
}

ClassroomTest::ClassroomTest() {
    ScreenSteps::OpenLogin(game);
    ScreenSteps::SignIn(game);
    ScreenSteps::OpenStudent(game, "Maya Cruz");
    studentId = StudentAccountDatabase::GetActiveStudentId();
    // What opening the student sent is answered before a test makes the school fail, on a busy machine too.
    EXPECT_TRUE(CloudClient::Current().WaitUntilIdle(std::chrono::seconds(30)));
    game.Run(0.1f);
}

}  // namespace salita
