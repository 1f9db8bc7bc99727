/*
 * Plays three scripted sessions through the game's own process and checks the analytics events
 * they leave behind. SetUpTestSuite runs the launches once and parses their events file into
 * _events; the tests then only read that list or hand the same file to the summary command, so
 * their order does not matter. The launches do have to keep their order, since each carries on
 * from the store the one before it left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/GameProcess.h"
#include "platform/serialization/JsonFloat.h"
#include "services/analytics/Analytics.h"

namespace mr::test {
namespace {

const std::filesystem::path Scripts =
    std::filesystem::path(MR_SOURCE_DATA_DIR).parent_path() / "tests" / "e2e" / "data";

// A new game over three launches on consecutive days, headless, one store: level 1 won, then
// level 2 won, then level 3 lost in its boss fight and restarted. The events file of the
// three launches is read once.
class AnalyticsFlowTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Held by a static pointer until TearDownTestSuite, because the summary test still reads
        // the events file from this folder.
        _dir = new TempDir();
        struct Launch {
            const char* Script;
            int Frames;
            const char* Date;
        };
        for (const Launch& launch :
             {Launch{"LevelLoop.jsonl", 3900, "2024-03-05"},
              Launch{"SecondLevelWon.jsonl", 3700, "2024-03-06"},
              Launch{"ThirdLevelLostAndRestarted.jsonl", 3150, "2024-03-07"}}) {
            // All three launches get the same store path, which carries the progress over. The
            // events file is not named, so it lands next to the store, and the launches add to it
            // in turn.
            const auto run =
                RunGameProcess({"headless", "--frames", std::to_string(launch.Frames), "--input",
                                (Scripts / launch.Script).string(), "--store",
                                (_dir->Path() / "store.db").string(), "--date", launch.Date});
            ASSERT_EQ(0, run.ExitCode) << launch.Script << "\n" << run.Out;
        }
        _events = new std::vector<Json>();
        std::ifstream in(_dir->Path() / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            _events->push_back(Json::parse(line));
        }
    }
    static void TearDownTestSuite() {
        delete _events;
        delete _dir;
    }

    // "<name> <params>" of the product-analytics events named in `names`, in order.
    static std::vector<std::string> Product(const std::vector<std::string>& names) {
        std::vector<std::string> found;
        for (const Json& e : *_events) {
            // App metrics repeat these events under their own sdk name; taking only "product"
            // lists each one once.
            if (e["sdk"] == "product" && e["kind"] == "event" &&
                std::find(names.begin(), names.end(), e["name"]) != names.end()) {
                found.push_back(e["name"].get<std::string>() + " " + e["params"].dump());
            }
        }
        return found;
    }

    static inline TempDir* _dir = nullptr;
    static inline std::vector<Json>* _events = nullptr;
};

TEST_F(AnalyticsFlowTest, LevelEventsCarryTheirNumbersTimesAndTheFailReason) {
    // Passing the reason through Json gives it the quotes and escapes that dump writes inside the
    // params.
    const std::string reason = Json(std::string(Analytics::FailReason)).dump();
    // Levels 2 and 3 each start at the end of one launch, right after a win, and again in the next
    // launch, which finds them unfinished. Level 3 starts a third time after its restart.
    EXPECT_EQ((std::vector<std::string>{
                  R"(game_start {"session_id":1})", R"(level_start {"level":1})",
                  R"(level_complete {"level":1,"time_spent":48})", R"(level_start {"level":2})",
                  R"(game_start {"session_id":2})", R"(level_start {"level":2})",
                  R"(level_complete {"level":2,"time_spent":49})", R"(level_start {"level":3})",
                  R"(game_start {"session_id":3})", R"(level_start {"level":3})",
                  R"(fail {"level":3,"reason":)" + reason + R"(,"time_spent":49})",
                  R"(restart {"level":3})", R"(level_start {"level":3})"}),
              Product({"game_start", "level_start", "level_complete", "fail", "restart"}));
}

// Every product-analytics event of the game is followed by the same event to app metrics;
// only the monster unlock screen's offer goes to app metrics first.
TEST_F(AnalyticsFlowTest, AppMetricsRepeatEveryProductEvent) {
    int pairs = 0;
    // Stops one short of the end, since each step looks at the entry after it.
    for (size_t i = 0; i + 1 < _events->size(); ++i) {
        const Json& e = (*_events)[i];
        const std::string name = e["name"];
        const std::string first = name == "RewardShown" ? "metrics" : "product";
        // Only the leading copy opens a pair; starting from the second copy would compare it with
        // an unrelated event. The event named 05/03/24, the first launch's day, is left out of the
        // pairing.
        if (e["sdk"] != first || e["kind"] != "event" || name == "05/03/24") {
            continue;
        }
        const Json& next = (*_events)[i + 1];
        EXPECT_EQ(first == "product" ? "metrics" : "product", next["sdk"]) << name;
        EXPECT_EQ(name, next["name"]);
        EXPECT_EQ(e["params"], next["params"]) << name;
        ++pairs;
    }
    // Makes sure the loop did compare something; with no leading event found it would pass without
    // a check.
    EXPECT_GE(pairs, 20);
}

// Ad starts with their placements; the fifth start of either kind sends "ads_viewed_5" once,
// right after that ad's own events.
TEST_F(AnalyticsFlowTest, AdStartsAndTheFifthAdMilestone) {
    EXPECT_EQ((std::vector<std::string>{R"(InterstitialStart {"screen":"Victory"})",
                                        R"(RewardStart {"placement":"monster_unlock"})",
                                        R"(RewardStart {"placement":"money_multiplier"})",
                                        R"(InterstitialStart {"screen":"Victory"})",
                                        R"(RewardStart {"placement":"money_multiplier"})"}),
              Product({"InterstitialStart", "RewardStart"}));
    int starts = 0;
    int milestones = 0;
    for (size_t i = 0; i < _events->size(); ++i) {
        const Json& e = (*_events)[i];
        if (e["sdk"] == "metrics" &&
            (e["name"] == "InterstitialStart" || e["name"] == "RewardStart")) {
            ++starts;
            // Starts are counted on the metrics copy, the second of each pair, so the next entry
            // is where the milestone must be. Comparing two booleans checks both sides: it follows
            // the fifth start and none of the other four.
            const bool fifth = starts == 5;
            ASSERT_LT(i + 1, _events->size());
            EXPECT_EQ(fifth, (*_events)[i + 1]["name"] == "ads_viewed_5") << starts;
        }
        // Matching the prefix also catches a milestone with another number, which would push the
        // count above 1.
        if (e["name"].get<std::string>().starts_with("ads_viewed_")) {
            EXPECT_EQ("attribution", e["sdk"]);
            ++milestones;
        }
    }
    EXPECT_EQ(5, starts);
    EXPECT_EQ(1, milestones);
}

TEST_F(AnalyticsFlowTest, TheSummaryShowsTheFunnel) {
    const auto run =
        RunGameProcess({"events", "summary", (_dir->Path() / "events.jsonl").string(), "--csv"});
    ASSERT_EQ(0, run.ExitCode);
    // These rows follow from the event list: level 2 has two starts but one win, and level 3 has
    // three starts, one loss and one restart. Each level has a single timed try, so its mean and
    // median are equal. The placements come out sorted by name, not by first use.
    EXPECT_EQ(
        "level,starts,completes,fails,restarts,mean_time,median_time\n"
        "1,1,1,0,0,48.0,48.0\n"
        "2,2,1,0,0,49.0,49.0\n"
        "3,3,0,1,1,49.0,49.0\n"
        "\n"
        "placement,interstitials,rewarded\n"
        "Victory,2,0\n"
        "money_multiplier,0,2\n"
        "monster_unlock,0,1\n",
        run.Out);
}

}  // namespace
}  // namespace mr::test
