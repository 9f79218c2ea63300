#pragma once

#include <map>
#include <set>

#include "Classroom/QuizKind.h"
#include "Classroom/QuizQuestionData.h"
#include "Cloud/Model/Document.h"

namespace salita {

struct QuizListing {
    std::string id;
    std::string title;
};

/// Makes sense of the quiz documents, in which a teacher may have typed anything.
namespace QuizDocuments {

/// The active quizzes by number; of two with one number, the later. A malformed one is skipped with a warning.
std::map<int, QuizListing> ReadListings(const QuizKind& kind, const std::vector<Document>& quizzes);

/// The quiz numbers that these results belong to.
std::set<int> ReadTakenNumbers(const std::vector<Document>& results);

/// In the order of their numbers.
std::vector<QuizQuestionData> ReadQuestions(const std::vector<Document>& documents);

}  // namespace QuizDocuments
}  // namespace salita
