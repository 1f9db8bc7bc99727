/*
 * Checks that the wait after a frame is the target frame's length less the time already spent, and
 * zero when late or uncapped.
 */
#include <gtest/gtest.h>

#include "render/FramePacing.h"

namespace mr {
namespace {

TEST(FramePacingTest, WaitsOutTheRestOfTheTargetFrame) {
    struct Case {
        double Busy;
        int Target;
        double Wait;
    };
    // At 60 a frame lasts 16.7 ms, so 4 ms busy leaves 12.7.
    const Case cases[] = {
        {0.004, 60, 1.0 / 60.0 - 0.004},
        {0.004, 30, 1.0 / 30.0 - 0.004},
        {0.030, 60, 0.0},  // already late
        {0.004, -1, 0.0},  // uncapped: the display paces the loop
        {0.004, 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(FramePacing::WaitAfterFrame(c.Busy, c.Target), c.Wait, 1e-12)
            << c.Busy << " s busy at " << c.Target;
    }
}

}  // namespace
}  // namespace mr
