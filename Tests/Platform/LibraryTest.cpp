/*
 * Loads the C library and calls a function found in it, then checks that a missing function or
 * library throws a runtime_error.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Core/Library.h"

namespace salita {
namespace {

TEST(Library, FindsWhatItHasAndThrowsOnWhatItLacks) {
    const Library c("libc.so.6");
    decltype(&std::strlen) length = nullptr;
    c.Find(length, "strlen");
    EXPECT_EQ(length("Salita"), 6u);

    EXPECT_THROW(c.Find(length, "no_such_function"), std::runtime_error);
    EXPECT_THROW(Library("libno-such-library.so.1"), std::runtime_error);
}

}  // namespace
}  // namespace salita
