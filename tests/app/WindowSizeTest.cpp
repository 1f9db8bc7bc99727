/*
 * Checks which texts are taken as a window size, and that a refusal is an invalid_argument quoting
 * the text.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/WindowSize.h"

namespace mr {
namespace {

TEST(WindowSizeTest, ReadsWidthByHeight) {
    EXPECT_EQ(ParseWindowSize("1280x720"), std::make_pair(1280, 720));
    EXPECT_EQ(ParseWindowSize("1x16384"), std::make_pair(1, 16384));
}

TEST(WindowSizeTest, RefusesWhatIsNotASize) {
    // 16385 is one past the longest side accepted above, and 99999999999 does not fit a 32-bit
    // int, so overflow must be refused too.
    for (const std::string text : {"", "1280", "1280x", "x720", "1280X720", "0x720", "1280x-720",
                                   "1280x720x3", " 1280x720", "16385x100", "99999999999x1"}) {
        try {
            ParseWindowSize(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("'" + text + "'"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace mr
