#pragma once

#include <nlohmann/json.hpp>

#include "Support/Playtest.h"

namespace salita {

/// What a teacher does with the admin commands, on the school of a running game.
void ImportDocuments(const Playtest& game, const nlohmann::json& documentsByPath);
nlohmann::json ExportedDocuments(const Playtest& game, const std::string& path);

/// Picks each letter in turn and moves on; on the last question that submits the quiz.
void AnswerQuiz(Playtest& game, std::string_view letters);

/// A student of the demo class who has yet to play, on her home page.
class ClassroomTest : public testing::Test {
protected:
    using Fault = FaultyTransport::Fault;

    ClassroomTest();

    Playtest game;
    std::string studentId;
};

}  // namespace salita
