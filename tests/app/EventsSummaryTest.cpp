/*
 * Feeds a small hand-written event log through EventsSummary and checks the counts per level, the
 * times, the ads per placement and both printed forms. Line and Product build the JSON lines,
 * Events joins them into one log, and Summary reads that log anew for each test. Both tests take
 * their expected numbers from this one log, so a line changed there has to be followed in both.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/EventsSummary.h"

namespace mr {
namespace {

// The params text is pasted in as raw JSON, so it must be a complete object; sdk and name go
// between quotes without escaping.
std::string Line(const std::string& sdk, const std::string& name, const std::string& params) {
    return R"({"t":1.0,"frame":60,"sdk":")" + sdk + R"(","kind":"event","name":")" + name +
           R"(","params":)" + params + "}\n";
}

std::string Product(const std::string& name, const std::string& params) {
    return Line("product", name, params);
}

// Two levels played: level 1 lost at 10 s, restarted, won at 25 s and 31 s; level 2 started
// and lost at 4 s. App metrics repeat a line, which must not count twice.
const std::string Events =
    Product("level_start", R"({"level":1})") + Line("metrics", "level_start", R"({"level":1})") +
    Product("fail", R"({"level":1,"reason":"x","time_spent":10})") +
    Product("restart", R"({"level":1})") + Product("level_start", R"({"level":1})") +
    Product("level_complete", R"({"level":1,"time_spent":25})") +
    Product("InterstitialStart", R"({"screen":"VictoryScreen"})") +
    Product("RewardStart", R"({"placement":"reward, x2"})") +
    Product("level_start", R"({"level":1})") +
    Product("level_complete", R"({"level":1,"time_spent":31})") +
    Product("InterstitialStart", R"({"screen":"VictoryScreen"})") +
    Product("level_start", R"({"level":2})") +
    Product("fail", R"({"level":2,"reason":"x","time_spent":4})") + "not json\n\n" +
    R"({"name":"level_start"})" + "\n" + Product("game_start", R"({"session_id":1})");

EventsSummary Summary() {
    std::istringstream in(Events);
    return EventsSummary::Read(in);
}

TEST(EventsSummary, CountsTheFunnelPerLevelAndAdsPerPlacement) {
    const EventsSummary summary = Summary();
    ASSERT_EQ(2u, summary.Levels().size());
    const auto& one = summary.Levels().at(1);
    // Three starts come from the product lines; counting the metrics copy too would give four.
    EXPECT_EQ(3, one.Starts);
    EXPECT_EQ(2, one.Completes);
    EXPECT_EQ(1, one.Fails);
    EXPECT_EQ(1, one.Restarts);
    // The lost try counts as well as the two won ones: (10 + 25 + 31) / 3 = 22.
    EXPECT_DOUBLE_EQ(22.0, one.MeanTime());
    EXPECT_DOUBLE_EQ(25.0, one.MedianTime());
    const auto& two = summary.Levels().at(2);
    EXPECT_EQ(1, two.Starts);
    EXPECT_DOUBLE_EQ(4.0, two.MedianTime());
    // An interstitial is filed under its "screen" value, a rewarded ad under its "placement"
    // value.
    EXPECT_EQ(2, summary.Placements().at("VictoryScreen").Interstitials);
    EXPECT_EQ(1, summary.Placements().at("reward, x2").Rewarded);
    // The metrics copy and game_start feed no count here, yet they are well formed and do not add
    // to the skipped lines.
    EXPECT_EQ(3, summary.SkippedLines());  // the broken, the blank and the one without params
}

TEST(EventsSummary, WritesATableAndCsv) {
    const EventsSummary summary = Summary();
    std::ostringstream table;
    summary.WriteTable(table);
    EXPECT_EQ(
        "level  starts  completes  fails  restarts  mean time  median time\n"
        "    1       3          2      1         1       22.0         25.0\n"
        "    2       1          0      1         0        4.0          4.0\n"
        "\n"
        "placement      interstitials  rewarded\n"
        "VictoryScreen              2         0\n"
        "reward, x2                 0         1\n",
        table.str());
    std::ostringstream csv;
    summary.WriteCsv(csv);
    // The name with a comma is quoted here to stay one field, while the table prints it bare.
    EXPECT_EQ(
        "level,starts,completes,fails,restarts,mean_time,median_time\n"
        "1,3,2,1,1,22.0,25.0\n"
        "2,1,0,1,0,4.0,4.0\n"
        "\n"
        "placement,interstitials,rewarded\n"
        "VictoryScreen,2,0\n"
        "\"reward, x2\",0,1\n",
        csv.str());
}

}  // namespace
}  // namespace mr
