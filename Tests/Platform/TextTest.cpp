/*
 * Checks that trimming, case folding and blank tests reach past ASCII, and that malformed UTF-8
 * turns into U+FFFD, here one per broken byte.
 */
#include "Core/Text.h"

#include <gtest/gtest.h>

namespace salita {

TEST(Text, FoldsAndTrimsBeyondAscii) {
    EXPECT_EQ(ToLower(Trim("\u00a0 NIÑO PEÑA\u2003\n")), "niño peña");
    EXPECT_TRUE(EqualsIgnoringCase("Nin\u0303o", "NIÑO"));
    EXPECT_TRUE(IsBlank("\u3000\t"));
}

TEST(Text, BrokenBytesBecomeReplacementCharacters) {
    EXPECT_EQ(ToUpper("a\xff\xc3"), "A\ufffd\ufffd");
}

}  // namespace salita
