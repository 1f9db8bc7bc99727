#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"
#include "e2e/TraceRead.h"

namespace mr {
namespace {

// Level 3 played by a tap on the start control and nothing else: on the centre line the
// runner meets a patroller and a pursuer on each road, each costing health, and tramples the
// middle of each group of stickmen, each healing it and counted for the boss fight. The fence
// and the brick wall fill the rage meter on the way.
TEST(EnemyLevel, ATapToStartRunMeetsTheEnemiesAndTramplesStickmen) {
    test::TempDir dir;
    const std::string input = (dir.Path() / "input.jsonl").string();
    std::ofstream(input) << R"({"frame": 20, "x": 540, "y": 900, "down": true}
{"frame": 22, "x": 540, "y": 900, "down": false}
)";
    const std::string scene = std::string(MR_SOURCE_DATA_DIR) + "/scenes/Level3.json";
    test::ProcessResult run =
        test::RunGameProcess({"headless", "--scene", scene, "--frames", "2400", "--trace",
                              "--input", input, "--store", (dir.Path() / "store.db").string()},
                             true);
    ASSERT_EQ(0, run.ExitCode) << run.Out;
    std::vector<test::TraceEntry> samples;
    std::vector<test::TraceEntry> trampled;
    bool died = false;
    for (test::TraceEntry& entry : test::ReadTrace(run.Out)) {
        died = died || entry.Event == "death";
        if (entry.Event == "stickman") {
            trampled.push_back(entry);
        } else if (entry.IsSample()) {
            samples.push_back(std::move(entry));
        }
    }
    ASSERT_FALSE(samples.empty()) << run.Out;
    EXPECT_FALSE(died);
    auto at = [&](float z, const std::string& segment) {
        for (const test::TraceEntry& s : samples) {
            if (s.Keys.at("segment") == segment && s.Number("z") >= z) {
                return s;
            }
        }
        return samples.back();
    };
    auto health = [&](float z, const std::string& segment) {
        return at(z, segment).Number("health");
    };
    // Stickmen at 42, patroller at 60, pursuer at 85, stickmen at 98 on the first road.
    EXPECT_EQ(health(30.0f, "Road1"), 20.0f);
    EXPECT_GT(health(52.0f, "Road1"), health(30.0f, "Road1"));
    EXPECT_LT(health(75.0f, "Road1"), health(52.0f, "Road1"));
    EXPECT_LT(health(95.0f, "Road1"), health(75.0f, "Road1"));
    EXPECT_GT(health(106.0f, "Road1"), health(95.0f, "Road1"));
    // Stickmen at 178, pursuer at 192, patroller at 214, stickmen at 224 on the second.
    EXPECT_LT(health(200.0f, "Road2"), health(186.0f, "Road2"));
    EXPECT_LT(health(220.0f, "Road2"), health(210.0f, "Road2"));
    EXPECT_GT(health(232.0f, "Road2"), health(220.0f, "Road2"));
    EXPECT_GT(samples.back().Number("rage"), 0.0f);
    ASSERT_FALSE(trampled.empty());
    EXPECT_EQ(trampled.back().Number("total"), 24.0f);
    EXPECT_EQ(trampled.back().Number("dead"), static_cast<float>(trampled.size()));
    EXPECT_GE(trampled.size(), 8u);
    EXPECT_LT(trampled.size(), 24u);
}

}  // namespace
}  // namespace mr
