#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "platform/core/World.h"

namespace mr {
namespace {

using test::Recorder;

// After a stall the next frame ran a fixed step for every 0.02 s of the pause (hundreds);
// now the fixed steps catch up with at most a third of a second, and a frame time that is no
// finite number, or negative, runs none and leaves the clock as it was.
TEST(FrameTime, CatchUpAfterAStallIsCapped) {
    struct Case {
        float Delta;
        long Steps;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Case> cases = {
        {0.1f, 5}, {10.0f, 16}, {3600.0f, 16}, {inf, 0}, {-1.0f, 0}, {std::nanf(""), 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> journal;  // outlives the world, which notifies as it goes
        World world;
        auto* recorder = world.CreateObject("R")->AddComponent<Recorder>();
        recorder->Journal = &journal;
        recorder->RecordFixedUpdate = true;
        world.Frame(0.0f);  // Start
        journal.clear();
        const float before = world.GetTime().Now();
        world.Frame(c.Delta);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "R.FixedUpdate"), c.Steps) << c.Delta;
        const float advanced = std::isfinite(c.Delta) && c.Delta > 0.0f ? c.Delta : 0.0f;
        EXPECT_FLOAT_EQ(world.GetTime().Now() - before, advanced) << c.Delta;
    }
}

}  // namespace
}  // namespace mr
