#include "Classroom/QuizDocuments.h"

#include <algorithm>

#include "Core/Log.h"

namespace salita::QuizDocuments {
namespace {

/// Says which field has the wrong type, if one has.
const char* FindFlaw(const Document& quiz) {
    // A missing isActive or quizTitle is no flaw, since the caller has a default for each;
    // quizNumber alone is required.
    if (!quiz["isActive"].IsNull() && !quiz["isActive"].AsFlag()) return "its isActive is neither true nor false";
    if (!quiz["quizNumber"].ToInt()) return "its quizNumber is missing or not a number";
    if (!quiz["quizTitle"].IsNull() && !quiz["quizTitle"].AsText()) return "its quizTitle is not text";
    return nullptr;
}

std::string ReadChoice(const Document& question, std::string_view letter) {
    const auto* choices = question["choices"].If<Fields>();
    return choices && choices->contains(letter) ? choices->find(letter)->second.ToText() : "";
}

}  // namespace

std::map<int, QuizListing> ReadListings(const QuizKind& kind, const std::vector<Document>& quizzes) {
    std::map<int, QuizListing> listings;
    for (const Document& quiz : quizzes) {
        if (!quiz.Flag("isActive", true)) continue;
        if (const char* flaw = FindFlaw(quiz)) {
            Log::Warning("Skipped the quiz {}: {}.", quiz.path, flaw);
            continue;
        }
        const int number = quiz["quizNumber"].ToInt().value_or(0);
        // Numbers out of range are dropped without a warning: 5 is accepted for a level quiz, but
        // not for a chapter quiz, which ends at 4.
        if (number >= 1 && number <= kind.highestNumber)
            listings[number] = {quiz.Id(), quiz.Text("quizTitle", kind.untitled)};
    }
    return listings;
}

std::set<int> ReadTakenNumbers(const std::vector<Document>& results) {
    std::set<int> numbers;
    for (const Document& result : results) {
        if (const auto number = result["quizNumber"].ToInt()) numbers.insert(*number);
    }
    return numbers;
}

std::vector<QuizQuestionData> ReadQuestions(const std::vector<Document>& documents) {
    std::vector<QuizQuestionData> questions;
    questions.reserve(documents.size());
    for (const Document& document : documents) {
        questions.push_back({
            .questionId = document.Id(),
            .questionNumber = document["questionNumber"].ToInt().value_or(0),
            .questionText = document["questionText"].ToText(),
            .choiceA = ReadChoice(document, "A"),
            .choiceB = ReadChoice(document, "B"),
            .choiceC = ReadChoice(document, "C"),
            .choiceD = ReadChoice(document, "D"),
            .correctAnswer = document["correctAnswer"].ToText(),
        });
    }
    // Stable, so that questions sharing a number, such as those that fell back to 0, keep the
    // order in which they were read.
    std::stable_sort(questions.begin(), questions.end(), [](const QuizQuestionData& a, const QuizQuestionData& b) {
        return a.questionNumber < b.questionNumber;
    });
    return questions;
}

}  // namespace salita::QuizDocuments
