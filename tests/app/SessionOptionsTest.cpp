/*
 * Checks how SessionOptions settles the day and the events file from flags, the environment and
 * the store's path. The first test changes the process environment, so it clears the variable at
 * the start, in case the caller had set it, and again at the end for the tests that follow.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "app/CommandError.h"
#include "app/SessionOptions.h"

namespace mr {
namespace {

// The window takes its date from the environment; the flag wins over it.
TEST(SessionOptions, TheDateComesFromTheFlagThenTheEnvironment) {
    SessionOptions options;
    unsetenv(SessionOptions::DateVariable);
    EXPECT_EQ(std::nullopt, options.Today());
    setenv(SessionOptions::DateVariable, "2024-03-06", 1);
    EXPECT_EQ((Date{2024, 3, 6}), options.Today());
    options.Date = "2024-03-05";
    EXPECT_EQ((Date{2024, 3, 5}), options.Today());
    // The flag must be emptied first, or it would win and the bad variable would go unread.
    options.Date.clear();
    setenv(SessionOptions::DateVariable, "06/03/2024", 1);
    try {
        options.Today();
        ADD_FAILURE() << "a date in another form was taken";
    } catch (const CommandError& e) {
        EXPECT_EQ(2, e.Code());
        EXPECT_STREQ("MR_DATE '06/03/2024' is not a day in the form YYYY-MM-DD", e.what());
    }
    unsetenv(SessionOptions::DateVariable);
}

TEST(SessionOptions, EventsGoNextToTheStoreUnlessNamed) {
    SessionOptions options;
    EXPECT_EQ("/data/mr/events.jsonl", options.EventsPath("/data/mr/store.db").string());
    options.Events = "-";
    EXPECT_EQ("-", options.EventsPath("/data/mr/store.db").string());
}

}  // namespace
}  // namespace mr
