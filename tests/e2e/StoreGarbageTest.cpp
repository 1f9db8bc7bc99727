#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/GameProcess.h"
#include "platform/storage/SqliteKeyValueStore.h"

namespace mr {
namespace {

namespace fs = std::filesystem;
using test::ProcessResult;
using test::RunGameProcess;

const fs::path Scripts = fs::path(MR_SOURCE_DATA_DIR).parent_path() / "tests" / "e2e" / "data";

enum class Kind { Int, Float, Text };

// A key the game writes, a run of a new game that reaches the key's reader, and the kinds of
// garbage below that are values the game reads as they are (no keep-aside).
struct StoreKey {
    std::string Name;
    Kind Type;
    std::string Script;  // in tests/e2e/data
    int Frames;
    std::vector<std::string> Readable;
};

// The game's keys. Boot and the level start read most; the ad counters and the leaderboard's
// keys are read only after a won level. "LevelMoney" is left out: it is only ever written
// (0 at every level start), never read.
std::vector<StoreKey> Keys() {
    const std::string boot = "FirstLevel.jsonl";
    const std::string won = "TwoLevelsWon.jsonl";
    return {
        {"GameData", Kind::Text, boot, 200, {}},
        {"MonstersSaveSystem", Kind::Text, boot, 200, {}},
        {"PlayerMoney", Kind::Int, boot, 200, {"an int", "a huge int"}},
        {"lastIntTime", Kind::Float, boot, 200, {"an int", "a fraction", "a huge int"}},
        {"session_id", Kind::Int, boot, 200, {"an int"}},
        {"reg_day", Kind::Text, boot, 200, {}},
        {"days_in_game", Kind::Text, boot, 200, {}},
        {"ReturningDay2", Kind::Int, boot, 200, {}},
        {"Score", Kind::Int, won, 3700, {"an int"}},
        {"NumberPosition", Kind::Int, won, 3700, {"an int"}},
        {"InterstitialViews", Kind::Int, won, 3700, {"an int"}},
        {"RewardedViews", Kind::Int, "LevelLoop.jsonl", 3300, {"an int"}},
    };
}

// One kind of garbage: how it is put into the store, and its text as kept aside.
struct Garbage {
    std::string What;
    std::function<void(IKeyValueStore&, const std::string&)> Put;
    std::string Shown;
};

std::vector<Garbage> GarbageKinds() {
    const std::string megabyte(1 << 20, '9');
    auto text = [](std::string value) {
        return [value](IKeyValueStore& s, const std::string& key) { s.SetString(key, value); };
    };
    return {
        {"an int", [](IKeyValueStore& s, const std::string& k) { s.SetInt(k, 7); }, "7"},
        {"a fraction", [](IKeyValueStore& s, const std::string& k) { s.SetFloat(k, 2.5f); }, "2.5"},
        {"a word", text("seven"), "seven"},
        {"truncated JSON", text(R"({"LevelData": {"LevelNum)"), R"({"LevelData": {"LevelNum)"},
        {"a huge int", [](IKeyValueStore& s, const std::string& k) { s.SetInt(k, INT_MAX); },
         std::to_string(INT_MAX)},
        {"a number beyond a double", text("1e400"), "1e400"},
        {"empty", text(""), ""},
        {"invalid UTF-8", text("\xff\xfe\xfd"), "\xff\xfe\xfd"},
        {"1 MB", text(megabyte), megabyte},
    };
}

int WarningLines(const std::string& out) {
    int n = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        n += line.find("[warning]") != std::string::npos;
    }
    return n;
}

class StoreGarbageTest : public testing::TestWithParam<StoreKey> {
protected:
    ProcessResult Play(const StoreKey& key, const fs::path& store) {
        return RunGameProcess(
            {"headless", "--frames", std::to_string(key.Frames), "--seed", "7", "--input",
             (Scripts / key.Script).string(), "--store", store.string(), "--date", "2024-03-05"},
            true);
    }
};

// Every key of the store set in turn to each kind of garbage, through the store itself: the
// game starts, plays, exits 0, keeps the bad value under "<key>.unreadable" byte for byte, says
// so in one warning line and leaves a value it can read. (A plain run warns of nothing.)
TEST_P(StoreGarbageTest, EachKindOfGarbageIsKeptAsideOnceAndTheGamePlays) {
    const StoreKey& key = GetParam();
    test::TempDir dir;
    const ProcessResult plain = Play(key, dir.Path() / "plain.db");
    ASSERT_EQ(0, plain.ExitCode) << plain.Out;
    ASSERT_EQ(0, WarningLines(plain.Out)) << plain.Out;
    for (const Garbage& garbage : GarbageKinds()) {
        SCOPED_TRACE(garbage.What);
        const fs::path file = dir.Path() / (garbage.What + ".db");
        {
            SqliteKeyValueStore store(file);
            garbage.Put(store, key.Name);
        }
        const ProcessResult run = Play(key, file);
        EXPECT_EQ(0, run.ExitCode) << run.Out.substr(0, 2000);
        EXPECT_NE(run.Out.find("scene 1 Level1"), std::string::npos) << run.Out.substr(0, 2000);
        SqliteKeyValueStore after(file, SqliteKeyValueStore::Mode::OpenExisting);
        const std::string aside = key.Name + ".unreadable";
        if (std::find(key.Readable.begin(), key.Readable.end(), garbage.What) !=
            key.Readable.end()) {
            EXPECT_EQ(0, WarningLines(run.Out)) << run.Out.substr(0, 2000);
            EXPECT_FALSE(after.HasKey(aside));
            continue;
        }
        EXPECT_EQ(1, WarningLines(run.Out)) << run.Out.substr(0, 2000);
        EXPECT_NE(run.Out.find("\"" + key.Name + "\""), std::string::npos)
            << run.Out.substr(0, 2000);
        EXPECT_TRUE(after.GetString(aside, "<missing>") == garbage.Shown)
            << aside << " holds " << after.GetString(aside, "<missing>").substr(0, 80);
        // What is left under the key is of the type the game writes (or the key is gone).
        if (std::optional<IKeyValueStore::Value> now = after.Get(key.Name)) {
            EXPECT_EQ(static_cast<size_t>(key.Type == Kind::Text    ? 2
                                          : key.Type == Kind::Float ? 1
                                                                    : 0),
                      now->index());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, StoreGarbageTest, testing::ValuesIn(Keys()),
                         [](const testing::TestParamInfo<StoreKey>& info) {
                             return info.param.Name;
                         });

}  // namespace
}  // namespace mr
