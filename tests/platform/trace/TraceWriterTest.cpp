/*
 * Checks the text trace: key providers are asked on sampled frames and give "t" lines, while
 * events are written at once as "e" lines. The frame number comes from the world, and FrameEnded
 * must follow a frame for it to be sampled.
 */
#include "platform/trace/TraceWriter.h"

#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/core/World.h"

namespace mr {
namespace {

using Lines = std::vector<std::string>;

TEST(TraceWriter, SamplesEveryTenthFrameAndWritesEventsWithTheirFrame) {
    World world;
    auto& trace = world.Require<TraceWriter>();
    int asked = 0;
    auto* owner = world.CreateObject("Runner")->AddComponent<test::Recorder>();
    Subscription position = trace.AddKeys(owner, [&](TraceLine& line) {
        ++asked;
        // Rounded to three decimals this would be -0.000; the expected line has 0.000, without the
        // sign.
        line.Add("x", 1.25f).Add("z", -0.0001f);
    });
    Subscription segment =
        trace.AddKeys(owner, [](TraceLine& line) { line.Add("segment", "Road 1"); });

    // Without an output nothing is asked for or written.
    for (int i = 0; i < 10; ++i) {
        world.Frame(1.0f / 60.0f);
        trace.FrameEnded();
    }
    trace.WriteEvent("path_changed");
    EXPECT_EQ(asked, 0);

    Lines lines;
    // The ten silent frames still count, so i == 3 below is frame 14 and the sample falls on frame
    // 20.
    trace.SetOutput([&](const std::string& line) { lines.push_back(line); });
    for (int i = 0; i < 10; ++i) {
        world.Frame(1.0f / 60.0f);
        if (i == 3) {
            trace.WriteEvent("path_changed",
                             [](TraceLine& l) { l.Add("segment", "Bend").Add("n", 2); });
        }
        trace.FrameEnded();
    }
    // Ends the segment provider by hand; the position provider goes later with its owner, which
    // leaves the sample at frame 30 without keys.
    segment.Reset();
    world.Frame(1.0f / 60.0f);
    trace.WriteEvent("stopped",
                     [](TraceLine& l) { l.Add("why", "say \"end\"").Add("done", true); });
    // Values with spaces or quotes are quoted and inner quotes escaped, while a plain word such as
    // Bend stays bare.
    EXPECT_EQ(lines, (Lines{"e 14 path_changed segment=Bend n=2",
                            "t 20 x=1.250 z=0.000 segment=\"Road 1\"",
                            "e 21 stopped why=\"say \\\"end\\\"\" done=true"}));
    EXPECT_EQ(asked, 1);

    // Keys of a provider whose owner is gone are left out.
    world.Destroy(owner);
    for (int i = 0; i < 9; ++i) {
        world.Frame(1.0f / 60.0f);
        trace.FrameEnded();
    }
    EXPECT_EQ(lines.back(), "t 30");
    TraceLine bad;
    // An equals sign inside a key would make the key=value text ambiguous, so it is refused.
    EXPECT_THROW(bad.Add("a=b", 1), std::invalid_argument);
}

}  // namespace
}  // namespace mr
