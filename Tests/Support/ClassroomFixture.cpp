#include "Support/ClassroomFixture.h"

#include <sstream>

#include "Admin/Admin.h"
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
        game.Tap(game.CanTap("Submit") ? "Submit" : "Next");
    }
}

ClassroomTest::ClassroomTest() {
    ScreenSteps::OpenLogin(game);
    ScreenSteps::SignIn(game);
    ScreenSteps::OpenStudent(game, "Maya Cruz");
    studentId = StudentAccountDatabase::GetActiveStudentId();
}

}  // namespace salita
