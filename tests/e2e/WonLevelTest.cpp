#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/GameProcess.h"
#include "e2e/TraceRead.h"

namespace mr::test {
namespace {

const std::filesystem::path Scripts =
    std::filesystem::path(MR_SOURCE_DATA_DIR).parent_path() / "tests" / "e2e" / "data";

// The first level as the scripted player steers it, the boss beaten by taps, and then `after`
// (lines of the won-level screens; the level is won at about frame 2910, its interstitial closes
// about 3 s later).
std::string WinFirstLevel(const std::string& after) {
    std::ifstream steering(Scripts / "FirstLevel.jsonl");
    std::stringstream script;
    script << steering.rdbuf();
    for (int frame = 2300; frame <= 2900; frame += 8) {
        script << "{\"frame\": " << frame << ", \"x\": 540, \"y\": 900, \"down\": true}\n"
               << "{\"frame\": " << frame + 3 << ", \"x\": 540, \"y\": 900, \"down\": false}\n";
    }
    return script.str() + after;
}

// Headless runs of the game from its boot scene over one store file.
class WonLevelTest : public testing::Test {
protected:
    ProcessResult Run(const std::string& script, int frames,
                      const std::vector<std::string>& extra = {}) {
        const std::string input =
            (_dir.Path() / ("input" + std::to_string(_runs++) + ".jsonl")).string();
        std::ofstream(input) << script;
        std::vector<std::string> args = {"headless", "--frames", std::to_string(frames),
                                         "--trace",  "--input",  input,
                                         "--store",  Store()};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunGameProcess(args);
    }
    std::string Store() const { return (_dir.Path() / "store.db").string(); }
    std::string Get(const std::string& key) const {
        std::string out = RunGameProcess({"store", "get", key, "--store", Store()}).Out;
        return out.substr(0, out.find_last_not_of('\n') + 1);
    }
    void Set(const std::string& key, int value) const {
        RunGameProcess({"store", "set", key, "int", std::to_string(value), "--store", Store()});
    }

    // The scene lines and the won-level events, in the output's order.
    static std::vector<std::string> Flow(const std::string& out) {
        std::vector<std::string> flow;
        std::istringstream lines(out);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind("scene ", 0) == 0) {
                flow.push_back(line);
            }
            for (const TraceEntry& e : ReadTrace(line)) {
                if (e.Event == "screen") {
                    flow.push_back("screen " + e.Keys.at("name"));
                } else if (e.Event == "level_won" || e.Event == "unlock" || e.Event == "reward" ||
                           e.Event == "leaderboard" || e.Event == "upgrade") {
                    flow.push_back(e.Event);
                }
            }
        }
        return flow;
    }
    static std::vector<TraceEntry> Events(const std::string& out, const std::string& name) {
        std::vector<TraceEntry> found;
        for (const TraceEntry& e : ReadTrace(out)) {
            if (e.Event == name) {
                found.push_back(e);
            }
        }
        return found;
    }
    // Monsters in the stored ownership record.
    int OwnedMonsters() const {
        const std::string record = Get("MonstersSaveSystem");
        int count = 0;
        for (size_t at = record.find("<ID>"); at != std::string::npos;
             at = record.find("<ID>", at + 1)) {
            ++count;
        }
        return count;
    }
    static float StartHealth(const std::string& out) {
        for (const TraceEntry& e : ReadTrace(out)) {
            if (e.IsSample()) {
                return e.Number("health");
            }
        }
        return -1.0f;
    }
    static std::vector<std::string> From(const std::vector<std::string>& flow,
                                         const std::string& first) {
        for (size_t i = 0; i < flow.size(); ++i) {
            if (flow[i] == first) {
                return {flow.begin() + static_cast<long>(i), flow.end()};
            }
        }
        return {};
    }

    TempDir _dir;
    int _runs = 0;
};

// Won with the ads watched: the unlock's ad unlocks the boss's monster, the multiplier's ad pays
// the shown amount, and the next level's scene opens with the level record advanced and saved.
TEST_F(WonLevelTest, WatchingBothAdsUnlocksPaysAndStartsTheNextLevel) {
    Run("", 12);  // a new game's start monsters
    const int owned = OwnedMonsters();
    ASSERT_GT(owned, 0);
    const std::string events = (_dir.Path() / "events.jsonl").string();
    const ProcessResult run = Run(WinFirstLevel(R"({"frame": 3150, "tap": "UnlockButton"}
{"frame": 3600, "tap": "ClaimButton"}
)"),
                                  4000, {"--events", events});
    ASSERT_EQ(run.ExitCode, 0) << run.Out;
    EXPECT_EQ(From(Flow(run.Out), "level_won"),
              (std::vector<std::string>{"level_won", "screen VictoryMenuScreenState",
                                        "screen MonsterUnlockScreen", "unlock",
                                        "screen MoneyMultiplierScreen", "reward", "scene 2 Level2",
                                        "screen MainMenuScreenState"}));
    const std::vector<TraceEntry> unlocks = Events(run.Out, "unlock");
    const std::vector<TraceEntry> rewards = Events(run.Out, "reward");
    ASSERT_EQ(unlocks.size(), 1u);
    ASSERT_EQ(rewards.size(), 1u);
    // The reward comes with the ad's reward, 5 s after the tap.
    EXPECT_GE(unlocks[0].Frame, 3150 + 295);
    EXPECT_GE(rewards[0].Frame, 3600 + 295);
    EXPECT_EQ(OwnedMonsters(), owned + 1);  // the boss's monster
    // The unlock screen's offer is reported once to each analytics service.
    std::ifstream eventLines(events);
    int offers = 0;
    for (std::string line; std::getline(eventLines, line);) {
        offers += line.find("\"RewardShown\"") != std::string::npos &&
                  line.find("\"placement\":\"monster_unlock\"") != std::string::npos;
    }
    EXPECT_EQ(offers, 2);
    EXPECT_NE(Get("GameData").find("\\\"LevelNumber\\\":2"), std::string::npos) << Get("GameData");
    // The balance: what the level earned, then the multiplied earnings on top.
    const float factor = rewards[0].Number("factor");
    const int amount = static_cast<int>(rewards[0].Number("amount"));
    EXPECT_EQ(std::stoi(Get("PlayerMoney")), amount + static_cast<int>(amount / factor));
}

// Won without watching: "No, thanks" twice leads to the leaderboard, whose climb stores the
// total and rank it shows; "NEXT LEVEL" opens the next level. With no ads filled the ad buttons
// do nothing and the same way on remains.
TEST_F(WonLevelTest, SkippingTheAdsLeadsThroughTheLeaderboardToTheNextLevel) {
    for (const char* ads : {"fill", "nofill"}) {
        SCOPED_TRACE(ads);
        std::filesystem::remove(Store());
        Run("", 12);
        const int owned = OwnedMonsters();
        // Without fill the ad buttons are pressed too: they do nothing.
        const bool noFill = std::string(ads) == "nofill";
        std::string taps = noFill ? "{\"frame\": 3100, \"tap\": \"UnlockButton\"}\n" : "";
        taps += "{\"frame\": 3150, \"tap\": \"SkipButton\"}\n";
        taps += noFill ? "{\"frame\": 3250, \"tap\": \"ClaimButton\"}\n" : "";
        taps += "{\"frame\": 3300, \"tap\": \"SkipButton\"}\n";
        taps += "{\"frame\": 3500, \"tap\": \"NextButton\"}\n";
        const ProcessResult run = Run(WinFirstLevel(taps), 3700, {"--ads", ads});
        ASSERT_EQ(run.ExitCode, 0) << run.Out;
        EXPECT_EQ(From(Flow(run.Out), "level_won"),
                  (std::vector<std::string>{
                      "level_won", "screen VictoryMenuScreenState", "screen MonsterUnlockScreen",
                      "screen MoneyMultiplierScreen", "screen LeaderBoardScreen", "leaderboard",
                      "scene 2 Level2", "screen MainMenuScreenState"}));
        const std::vector<TraceEntry> board = Events(run.Out, "leaderboard");
        ASSERT_EQ(board.size(), 1u);
        const std::vector<TraceEntry> won = Events(run.Out, "level_won");
        ASSERT_EQ(won.size(), 1u);
        EXPECT_EQ(board[0].Keys.at("score"), won[0].Keys.at("score"));  // the first total
        EXPECT_LT(std::stoi(board[0].Keys.at("position")), 5000);
        EXPECT_EQ(Get("Score"), board[0].Keys.at("score"));
        EXPECT_EQ(Get("NumberPosition"), board[0].Keys.at("position"));
        EXPECT_EQ(OwnedMonsters(), owned);
    }
}

// Upgrades bought on the main menu lower the balance by the price, raise the level, survive
// the program's restart and raise the next run's start health; one the balance does not cover
// is refused; a free level by rewarded ad comes only with the ad's reward.
TEST_F(WonLevelTest, UpgradesBoughtOnTheMainMenuLastAndRaiseTheStartHealth) {
    const ProcessResult before = Run("", 12);
    const float startHealth = StartHealth(before.Out);
    std::filesystem::remove(Store());

    Set("PlayerMoney", 300);
    const ProcessResult buy = Run(R"({"frame": 10, "tap": "Health"}
{"frame": 20, "tap": "Health"}
{"frame": 30, "tap": "Health"}
)",
                                  40);
    const std::vector<TraceEntry> bought = Events(buy.Out, "upgrade");
    ASSERT_EQ(bought.size(), 2u) << buy.Out;  // the third, at 225, is not covered by 50
    EXPECT_EQ(bought[0].Keys.at("level"), "2");
    EXPECT_EQ(bought[0].Keys.at("price"), "100");
    EXPECT_EQ(bought[1].Keys.at("level"), "3");
    EXPECT_EQ(bought[1].Keys.at("price"), "150");
    EXPECT_EQ(Get("PlayerMoney"), "50");

    const ProcessResult next = Run(R"({"frame": 150, "tap": "AdOffer"}
)",
                                   500);
    EXPECT_EQ(StartHealth(next.Out), startHealth + 20.0f);
    const std::vector<TraceEntry> free = Events(next.Out, "upgrade");
    ASSERT_EQ(free.size(), 1u) << next.Out;
    EXPECT_EQ(free[0].Keys.at("id"), "health");
    EXPECT_EQ(free[0].Keys.at("level"), "4");
    EXPECT_EQ(free[0].Keys.at("price"), "0");
    EXPECT_GE(free[0].Frame, 150 + 295);
    EXPECT_EQ(Get("PlayerMoney"), "50");
    EXPECT_NE(Get("GameData").find("\\\"_level\\\":3"), std::string::npos) << Get("GameData");
}

// The income upgrade, bought on the main menu, is paid on the level's earnings on the
// multiplier screen before the multiplier's reward, which then multiplies the raised earnings.
TEST_F(WonLevelTest, TheIncomeUpgradeRaisesTheEarningsTheMultiplierPays) {
    Set("PlayerMoney", 150);
    const ProcessResult run = Run(R"({"frame": 10, "tap": "Income"}
)" + WinFirstLevel(R"({"frame": 3150, "tap": "UnlockButton"}
{"frame": 3600, "tap": "ClaimButton"}
)"),
                                  4000);
    const std::vector<TraceEntry> bought = Events(run.Out, "upgrade");
    ASSERT_EQ(bought.size(), 1u) << run.Out;
    EXPECT_EQ(bought[0].Keys.at("id"), "money");
    const std::vector<TraceEntry> rewards = Events(run.Out, "reward");
    ASSERT_EQ(rewards.size(), 1u) << run.Out;
    const int amount = static_cast<int>(rewards[0].Number("amount"));
    const int earnings = static_cast<int>(amount / rewards[0].Number("factor"));
    // Income level 2 multiplies by 1.5: the bought balance of 0 plus the raised earnings and the
    // reward on them.
    EXPECT_EQ(std::stoi(Get("PlayerMoney")), earnings + amount);
    // The earnings before the bonus: the coins (the balance was 0 after the purchase) and the
    // wall the boss came to rest at.
    const std::vector<TraceEntry> coins = Events(run.Out, "coin");
    const std::vector<TraceEntry> rest = Events(run.Out, "boss_rest");
    ASSERT_FALSE(coins.empty());
    ASSERT_EQ(rest.size(), 1u);
    const int base =
        std::stoi(coins.back().Keys.at("money")) + std::stoi(rest[0].Keys.at("multiplier"));
    EXPECT_EQ(earnings, static_cast<int>(1.5f * static_cast<float>(base)));
}

}  // namespace
}  // namespace mr::test
