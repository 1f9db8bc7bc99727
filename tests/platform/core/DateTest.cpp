/*
 * Checks that Date converts to and from its three text forms, refuses malformed or impossible
 * days, and counts the days between two dates.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Date.h"

namespace mr {
namespace {

TEST(Date, TextFormsRoundTripDayBeforeMonth) {
    const Date march5{2024, 3, 5};
    EXPECT_EQ("05/03/24", march5.ShortText());
    EXPECT_EQ(march5, Date::ParseShort("05/03/24"));
    // The month comes first here, unlike in the short form. With 5 March a swap of the two would
    // still parse, but as 3 May, so the comparison catches it.
    EXPECT_EQ("03/05/2024 00:00:00", march5.MidnightText());
    EXPECT_EQ(march5, Date::ParseMidnightText("03/05/2024 00:00:00"));
    EXPECT_EQ("2024-03-05", march5.Iso());
    EXPECT_EQ(march5, Date::ParseIso("2024-03-05"));
}

TEST(Date, RefusesTextsThatAreNoDay) {
    for (const char* text : {"", "2024-3-05", "2024-02-30", "2023-02-29", "2024-13-01",
                             "2024/03/05", "20x4-03-05", "2024-03-05 "}) {
        EXPECT_EQ(std::nullopt, Date::ParseIso(text)) << text;
    }
    for (const char* text : {"5/3/24", "32/01/24", "05-03-24", "05/03/2024"}) {
        EXPECT_EQ(std::nullopt, Date::ParseShort(text)) << text;
    }
    EXPECT_EQ(std::nullopt, Date::ParseMidnightText("03/05/2024"));
}

TEST(Date, DaysSinceCountsCalendarDays) {
    struct Case {
        Date From, To;
        int Days;
    };
    // 28 February to 1 March 2024 is 2 days because of the leap day, and an earlier receiver gives
    // a negative count.
    for (const Case& c :
         {Case{{2024, 3, 5}, {2024, 3, 5}, 0}, Case{{2024, 3, 5}, {2024, 3, 6}, 1},
          Case{{2024, 2, 28}, {2024, 3, 1}, 2}, Case{{2023, 12, 31}, {2024, 1, 1}, 1},
          Case{{2024, 3, 6}, {2024, 3, 5}, -1}}) {
        EXPECT_EQ(c.Days, c.To.DaysSince(c.From)) << c.From.Iso() << " " << c.To.Iso();
    }
}

}  // namespace
}  // namespace mr
