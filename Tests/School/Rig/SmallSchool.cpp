#include "School/Rig/SmallSchool.h"

#include <fmt/core.h>

#include <sstream>

namespace salita {
namespace {

constexpr char QuickHash[] =
    "$argon2id$v=19$m=8,t=1,p=1$7D+3vy9b6TbZ+0DO3Z6u8w$VvHdwvEJKvPddm5ZiQLWTh1436rQY5E19mpcDSqX7Xc";

class DirectTransport : public Transport {
public:
    DirectTransport(School& school, std::string client) : school(school), client(std::move(client)) {}

    Response Exchange(const Request& request, std::stop_token) override { return school.Handle(request, client); }

private:
    School& school;
    const std::string client;
};

Response Succeeded(Response response) {
    if (!response.status.Ok()) throw std::runtime_error(response.status.message);
    return response;
}

}  // namespace

ImportFile SmallSchool() {
    auto school = ImportFile::Parse(R"({"documents": {
        "users/tess": {"role": "teacher"},
        "teachers/t1": {"fullName": "Luz Reyes"},
        "teachers/t2": {"fullName": "Jose Lim"},
        "classCodes/RIZAL": {"isActive": true, "teacherId": "t1", "classroomId": "c1"},
        "classCodes/LUNA": {"isActive": true, "teacherId": "t2", "classroomId": "c2"},
        "classCodes/OLD": {"isActive": false, "teacherId": "t1", "classroomId": "c1"},
        "classrooms/c1": {"studentCount": 2},
        "classrooms/c2": {"studentCount": 1},
        "classrooms/c1/quizzes/q1": {"quizNumber": 1},
        "classrooms/c2/quizzes/q1": {"quizNumber": 1}
    }})");
    school.accounts.push_back({"tess", "tess@example.org", QuickHash});
    AddFamily(school, "ana", "a1");
    AddFamily(school, "ben", "b1");
    AddFamily(school, "cora", "d1", 2);
    return school;
}

void AddFamily(ImportFile& school, const std::string& name, const std::string& studentId, int classroom) {
    school.accounts.push_back({name, name + "@example.org", QuickHash});
    school.documents["users/" + name] = {{"role", "parent"}};
    school.documents["students/" + studentId] = StudentFields(studentId, name, classroom);
}

std::string StudentName(const std::string& studentId) {
    return "Niño Peña " + studentId;
}

Fields StudentFields(const std::string& studentId, const std::string& parentUid, int classroom) {
    return {{"studentName", StudentName(studentId)},
            {"age", 10},
            {"parentUid", parentUid},
            {"classroomId", fmt::format("c{}", classroom)},
            {"teacherId", fmt::format("t{}", classroom)},
            {"classCodeUsed", classroom == 1 ? "RIZAL" : "LUNA"}};
}

Batch NewStudent(const std::string& studentId, const std::string& parentUid, int classroom) {
    return Batch()
        .Set("students/" + studentId, StudentFields(studentId, parentUid, classroom))
        .Set("students/" + studentId + "/progress/current", {{"coins", 0}})
        .Update(fmt::format("classrooms/c{}", classroom), {{"studentCount", Increment{1}}});
}

std::string EntryPath(const std::string& studentId, const std::string& classroomId, const std::string& board) {
    return CloudPath({"classrooms", classroomId, "chapterLeaderboards", board, "entries", studentId});
}

Fields EntryFields(const std::string& studentId, double latestSeconds, double bestSeconds,
                   const std::string& classroomId) {
    return {{"studentId", studentId},
            {"studentName", StudentName(studentId)},
            {"classroomId", classroomId},
            {"latestTimeSeconds", latestSeconds},
            {"bestTimeSeconds", bestSeconds}};
}

std::unique_ptr<Transport> InProcess(School& school, const std::string& client) {
    return std::make_unique<DirectTransport>(school, client);
}

Visitor::Visitor(std::unique_ptr<Transport> transport, const std::string& name) : Visitor(std::move(transport)) {
    token = Succeeded(Ask(SignInRequest{name + "@example.org", TestPassword})).token;
}

Document Visitor::Get(std::string path) const {
    return Succeeded(Ask(GetRequest{std::move(path)})).documents.at(0);
}

Document Stored(Store& store, const std::string& path) {
    Document document;
    store.Read([&](Tables& tables) { document = tables.documents.Get(path); });
    return document;
}

std::string Everything(Store& store) {
    std::ostringstream text;
    ExportEverything(store, text);
    return text.str();
}

}  // namespace salita
