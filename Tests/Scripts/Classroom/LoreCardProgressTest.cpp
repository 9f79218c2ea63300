/*
 * Checks lore card progress by calling it for a chosen student and looking at the preference keys
 * underneath. The active student becomes part of each key, so SetActiveStudent has to come before
 * the card calls whose record it decides.
 */
#include <gtest/gtest.h>

#include "Classroom/StudentLoreCardProgress.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Support/LogWatch.h"
#include "Support/TestDevice.h"

namespace salita {
namespace {

using namespace StudentLoreCardProgress;
using StudentAccountDatabase::SetActiveStudent;

struct LoreCardProgress : testing::Test, TestDevice {
    LogWatch log;
};

TEST_F(LoreCardProgress, EachStudentUnlocksTheirOwnCardsForGood) {
    SetActiveStudent(" S1 ");
    EXPECT_TRUE(UnlockCard(" Big Kapre "));
    EXPECT_EQ(Preferences().GetInt("LoreCardUnlocked_S1_big_kapre"), 1);
    EXPECT_TRUE(HasUnlockedCard("big_kapre"));
    // A key that merely exists is not enough: a stored 2 still reads as locked.
    preferences.SetInt("LoreCardUnlocked_S1_nuno", 2);
    EXPECT_FALSE(HasUnlockedCard("nuno"));

    SetActiveStudent("S2");
    EXPECT_FALSE(HasUnlockedCard("big_kapre"));

    SetActiveStudent("S1");
    EXPECT_TRUE(LockCardForTesting("BIG KAPRE"));
    EXPECT_FALSE(Preferences().HasKey("LoreCardUnlocked_S1_big_kapre"));
}

TEST_F(LoreCardProgress, NothingIsStoredWithoutAStudentOrACardId) {
    log.Expect("No active student was found for Lore Card progress.");
    log.Expect("Lore Card ID is empty.");
    log.Expect("Lore Card could not be unlocked because there is no active student.");
    // Each row spoils one input, first the student, then the card. Comparing the file's content
    // before and after shows that a refused call writes nothing.
    for (const auto& [student, card] : {std::pair{" ", "kapre"}, {"s1", " "}}) {
        SetActiveStudent(student);
        const auto before = folder.Read(Preferences::FileName);
        EXPECT_FALSE(UnlockCard(card));
        EXPECT_FALSE(HasUnlockedCard(card));
        EXPECT_FALSE(LockCardForTesting(card));
        EXPECT_EQ(folder.Read(Preferences::FileName), before);
    }
}

}  // namespace
}  // namespace salita
