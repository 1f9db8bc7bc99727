/*
 * Checks the peak memory reading in two parts: the parser on made-up status texts, and the real
 * figure of the running test process, which can't be known beforehand and so need only be above
 * zero.
 */
#include "app/sim/PeakMemory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mr {
namespace {

TEST(PeakMemory, ReadsTheVmHWMLineOfAStatusText) {
    struct Case {
        std::string status;
        std::optional<long> expected;
    };
    // Other kB lines surround VmHWM in the first text, so reading the wrong one would show as
    // 900000 or 40000.
    const Case cases[] = {
        {"Name:\tmonster-runner\nVmPeak:\t  900000 kB\nVmHWM:\t   51234 kB\nVmRSS:\t 40000 kB\n",
         51234},
        {"VmHWM:\t7 kB", 7},                                 // last line without its newline
        {"VmPeak:\t900 kB\nVmRSS:\t40 kB\n", std::nullopt},  // no VmHWM line
        {"VmHWM:\t\n", std::nullopt},
        {"VmHWM:\tlots kB\n", std::nullopt},
        {"VmHWM:\t512 MB\n", std::nullopt},  // another unit would be misread as kB
        {"XVmHWM:\t5 kB\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParsePeakResidentKb(c.status), c.expected) << c.status;
    }
}

TEST(PeakMemory, TheProcessKnowsItsOwnPeak) {
    std::optional<long> kb = PeakResidentKb();
    ASSERT_TRUE(kb.has_value());
    EXPECT_GT(*kb, 0);
}

}  // namespace
}  // namespace mr
