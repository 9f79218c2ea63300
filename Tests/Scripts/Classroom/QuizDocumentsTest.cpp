/*
 * Feeds hand-made documents to ReadListings and checks which quizzes come out, under which number.
 * A document is either listed, dropped silently or dropped with a warning, and the tests tell
 * these three apart.
 */
#include "Classroom/QuizDocuments.h"

#include <gtest/gtest.h>

#include "Support/LogWatch.h"

namespace salita {
namespace {

Document Stored(const std::string& id, Fields fields) {
    return {"classrooms/c/quizzes/" + id, std::move(fields), 1};
}

TEST(QuizDocuments, AQuizIsListedUnderItsNumberOrSkipped) {
    constexpr int Ignored = 0, Malformed = -1;
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 4294967297 is 2^32 + 1,
    // which would pass as quiz 1 if it were cut to 32 bits.
    const std::pair<Fields, int> cases[] = {
        {{{"quizNumber", 20}, {"isActive", true}}, 20},
        {{{"quizNumber", " 7 "}}, 7},
        {{{"quizNumber", 2.5}}, 2},
        {{{"quizNumber", 3.5}}, 4},
        {{{"quizNumber", 1}, {"isActive", false}}, Ignored},
        {{{"quizNumber", 21}}, Ignored},
        {{{"quizNumber", -3}}, Ignored},
        {{{"quizTitle", "No number"}}, Malformed},
        {{{"quizNumber", "7th"}}, Malformed},
        {{{"quizNumber", "nan"}}, Malformed},
        {{{"quizNumber", 4294967297}}, Malformed},
        {{{"quizNumber", ValueList{}}}, Malformed},
        {{{"quizNumber", 1}, {"isActive", "no"}}, Malformed},
        {{{"quizNumber", 1}, {"quizTitle", 12}}, Malformed},
    };
    for (int row = 0; const auto& [fields, number] : cases) {
        SCOPED_TRACE(++row);
        LogWatch log;
        if (number == Malformed) log.Expect("Skipped the quiz classrooms/c/quizzes/q: ");
        const auto listings = QuizDocuments::ReadListings(LevelQuiz, {Stored("q", fields)});
        // Both negative outcomes mean an empty list, so max turns -1 into 0 as well.
        EXPECT_EQ(listings.empty() ? 0 : listings.begin()->first, std::max(number, 0));
    }
}

TEST(QuizDocuments, OfTwoQuizzesWithOneNumberTheLaterWins) {
    // Number 5 is dropped for chapter quizzes, so one entry remains. It is b with the default
    // title, not a's "Old": the later document replaces the earlier one whole.
    const auto listings =
        QuizDocuments::ReadListings(ChapterQuiz, {Stored("a", {{"quizNumber", 3}, {"quizTitle", "Old"}}),
                                                  Stored("b", {{"quizNumber", 3}}), Stored("c", {{"quizNumber", 5}})});
    ASSERT_EQ(listings.size(), 1u);
    EXPECT_EQ(listings.at(3).id, "b");
    EXPECT_EQ(listings.at(3).title, "Untitled Chapter Quiz");
}

}  // namespace
}  // namespace salita
