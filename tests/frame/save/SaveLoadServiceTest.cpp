/*
 * Saves games to a memory store and loads them back, comparing the stored text byte for byte. Save
 * writes the progress service's game under "GameData"; Load returns a game without putting it in
 * the progress service or saving it, so tests that save a loaded game hand it over first. Damaged
 * text is copied to "GameData.unreadable" and reported in one log line: text that cannot be read
 * as a saved game loads as null, while a readable object keeps its good members and takes new-game
 * values for the bad ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "frame/save/GameData.h"
#include "frame/save/ProgressService.h"
#include "frame/save/SaveLoadService.h"
#include "frame/save/SavedGameText.h"
#include "platform/log/Log.h"
#include "platform/serialization/FieldContext.h"
#include "platform/serialization/JsonFloat.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace mr {
namespace {

// The exact stored form of a new game, including member order and the ".0" on whole floats. Other
// tests parse and edit it, so a change to the saved format has to be made here too.
const std::string NewGameText =
    R"({"AnalyticsData":{"SessionId":0,"RegDay":""},)"
    R"("LevelData":{"LevelSerialNumber":1,"LevelNumber":1,"EnvironmentStageNumber":0,)"
    R"("LevelsPlayedInEnvironment":0,"NextEnvironmentStageNumber":1},)"
    R"("Settings":{"SoundActive":true,"VibrationActive":true},)"
    R"("Upgrades":{"HealthUpgrade":{"_upgradeRule":"PlayerUpgrades/PlayerHealthUpgradeRule",)"
    R"("_level":0,"_startValue":0.0},)"
    R"("MoneyUpgrade":{"_upgradeRule":"PlayerUpgrades/PlayerMoneyUpgradeRule",)"
    R"("_level":0,"_startValue":1.0}},)"
    R"("FiniserData":{"FirstMultiplierValue":0}})";

class SaveLoadServiceTest : public testing::Test {
protected:
    MemoryKeyValueStore _store;
    std::shared_ptr<ProgressService> _progress = std::make_shared<ProgressService>();
    // Declared last because it is built from the progress service and the store above it.
    SaveLoadService _service{_progress, _store};

    // The game goes into the progress service first, since Save takes no argument and reads the
    // current game from there.
    void SaveGame(std::shared_ptr<GameData> game) {
        _progress->SetGameData(std::move(game));
        _service.Save();
    }
};

TEST_F(SaveLoadServiceTest, NewGameIsStoredAsTheExactText) {
    SaveGame(GameData::CreateNewGameData());
    EXPECT_EQ(NewGameText, _store.GetString("GameData"));
    // A plain save writes this one key and leaves no set-aside copy.
    EXPECT_EQ(std::vector<std::string>{"GameData"}, _store.Keys());
}

TEST_F(SaveLoadServiceTest, NewGameRoundTripsMemberByMember) {
    std::shared_ptr<GameData> saved = GameData::CreateNewGameData();
    SaveGame(saved);
    std::shared_ptr<GameData> loaded = _service.Load();
    ASSERT_TRUE(loaded);
    // Compares pointers: Load must build a new object, or the member checks below would compare
    // the saved game with itself.
    EXPECT_NE(saved, loaded);
    EXPECT_EQ(saved->AnalyticsData, loaded->AnalyticsData);
    EXPECT_EQ(saved->LevelData, loaded->LevelData);
    EXPECT_EQ(saved->Settings, loaded->Settings);
    EXPECT_EQ(saved->FiniserData, loaded->FiniserData);
    // References into both games, which the two shared pointers keep alive while the loop runs.
    struct Case {
        const char* Name;
        const Upgrade& Saved;
        const Upgrade& Loaded;
        const char* RulePath;
        float StartValue;
    };
    for (const Case& c :
         {Case{"health", saved->Upgrades.HealthUpgrade, loaded->Upgrades.HealthUpgrade,
               GameData::HealthUpgradeRulePath, 0.0f},
          Case{"money", saved->Upgrades.MoneyUpgrade, loaded->Upgrades.MoneyUpgrade,
               GameData::MoneyUpgradeRulePath, 1.0f}}) {
        // The same shared rule asset, found again by its resource path.
        EXPECT_EQ(c.Saved.Rule(), c.Loaded.Rule()) << c.Name;
        // The text stores the rule as a resource path, so the loaded rule must still know the path
        // it came from for the next save to write it again.
        EXPECT_EQ(c.RulePath, c.Loaded.Rule()->ResourcePath()) << c.Name;
        EXPECT_EQ(0, c.Loaded.BoughtLevel()) << c.Name;
        EXPECT_EQ(c.StartValue, c.Loaded.StartValue()) << c.Name;
    }
}

TEST_F(SaveLoadServiceTest, ValidStoredTextIsWrittenBackByteIdentical) {
    // Differs from a new game in every group. The start value 0.1 has no exact float form, so
    // widening it to double and printing all its digits would give a longer number and break the
    // byte comparison. The serial 27 beside level 12 is valid, because serials run on past the 20
    // levels.
    const std::string played =
        R"({"AnalyticsData":{"SessionId":3,"RegDay":"05/03/24"},)"
        R"("LevelData":{"LevelSerialNumber":27,"LevelNumber":12,"EnvironmentStageNumber":2,)"
        R"("LevelsPlayedInEnvironment":3,"NextEnvironmentStageNumber":0},)"
        R"("Settings":{"SoundActive":false,"VibrationActive":true},)"
        R"("Upgrades":{"HealthUpgrade":{"_upgradeRule":"PlayerUpgrades/PlayerHealthUpgradeRule",)"
        R"("_level":4,"_startValue":0.1},)"
        R"("MoneyUpgrade":{"_upgradeRule":"PlayerUpgrades/PlayerMoneyUpgradeRule",)"
        R"("_level":2,"_startValue":1.5}},)"
        R"("FiniserData":{"FirstMultiplierValue":35}})";
    _store.SetString("GameData", played);
    // Starts capturing before the load, so that a warning about valid text would be caught.
    LogCapture log;
    std::shared_ptr<GameData> loaded = _service.Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(12, loaded->LevelData.LevelNumber);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(_store.HasKey("GameData.unreadable"));
    SaveGame(loaded);
    EXPECT_EQ(played, _store.GetString("GameData"));
}

TEST_F(SaveLoadServiceTest, LoadOnAnEmptyStoreReturnsNothingAndWritesNothing) {
    // No saved game is an ordinary first launch and not damage, so nothing is set aside.
    EXPECT_EQ(nullptr, _service.Load());
    EXPECT_TRUE(_store.Keys().empty());
}

// JSON has no NaN: a NaN float was saved as null and read back as the new-game value. Now
// the save fails naming the member, and the last good save stays.
TEST_F(SaveLoadServiceTest, NonFiniteFloatIsNeverSaved) {
    // Puts a good save in the store first, so the test can see whether the failing one overwrites
    // it.
    _store.SetString("GameData", NewGameText);
    std::shared_ptr<GameData> game = _service.Load();
    ASSERT_NE(nullptr, game);
    // Replaces the whole upgrade with the same rule and an infinite start value, so that this
    // float is the one member that cannot be written.
    game->Upgrades.HealthUpgrade =
        Upgrade(game->Upgrades.HealthUpgrade.Rule(), std::numeric_limits<float>::infinity());
    _progress->SetGameData(game);
    try {
        _service.Save();
        // Reached only if Save returns normally; without it the test would pass when nothing was
        // thrown.
        ADD_FAILURE() << "saved an infinite float";
    } catch (const LocatedFieldError& e) {
        // The path runs from the root of the game down to the float, which tells a maintainer
        // which member to look at.
        EXPECT_EQ(e.Path, "Upgrades.HealthUpgrade._startValue");
    }
    // The text must be complete before the store is touched, or the failure would cost the player
    // the last good save.
    EXPECT_EQ(NewGameText, _store.GetString("GameData"));
}

TEST_F(SaveLoadServiceTest, SaveWithoutARecordFails) {
    // The progress service holds no game yet; the refusal keeps an empty record from being written
    // as if it were a save.
    EXPECT_THROW(_service.Save(), std::logic_error);
    EXPECT_TRUE(_store.Keys().empty());
}

// A stored text that is no JSON object: kept aside, one line, nothing loaded.
TEST_F(SaveLoadServiceTest, TextThatIsNoSavedGameLoadsAsNothing) {
    // Half of a valid save, as an interrupted write could leave it: it begins like an object but
    // never closes.
    const std::string truncated = NewGameText.substr(0, NewGameText.size() / 2);
    // Covers empty and malformed text, valid JSON of the wrong kind, a number too large for a
    // double, very deep nesting and a byte that UTF-8 does not allow. Each must end in a null
    // result and not in an exception.
    for (const std::string& text :
         {std::string(""), std::string("not json"), truncated, std::string("[1,2]"),
          std::string("42"), std::string("\"text\""), std::string("null"),
          // These escaped the reader and left the game on the boot scene at every launch.
          std::string(R"({"LevelData": {"LevelNumber": 1e400}})"),
          std::string(10000, '[') + std::string(10000, ']'), std::string("{\"\xff\": 1}")}) {
        _store.SetString("GameData", text);
        // A new capture in each round, so the count of one below covers this text alone.
        LogCapture log;
        EXPECT_EQ(nullptr, _service.Load()) << text;
        EXPECT_EQ(text, _store.GetString("GameData.unreadable")) << text;
        // The original stays in place as well: Load only copies it, and replacing it is left to a
        // later save.
        EXPECT_EQ(text, _store.GetString("GameData")) << text;
        ASSERT_EQ(1u, log.Lines().size()) << text;
        EXPECT_NE(std::string::npos, log.Lines()[0].Text.find("\"GameData\"")) << text;
    }
    // The entry now holds an integer and not a string; it counts as unreadable too, and its text
    // form "5" is what is set aside.
    _store.SetInt("GameData", 5);
    LogCapture log;
    EXPECT_EQ(nullptr, _service.Load());
    EXPECT_EQ("5", _store.GetString("GameData.unreadable"));
    EXPECT_EQ(1u, log.Lines().size());
}

// A saved-game object with bad members: those take their new-game values, the rest is kept.
TEST_F(SaveLoadServiceTest, BadMembersTakeNewGameValuesAndTheRestIsKept) {
    using Edit = std::function<void(Json&)>;
    struct Case {
        const char* Replaced;  // the path the log line names
        // Applied to the stored JSON before loading.
        Edit Damage;
        // Applied to the expected JSON. Left empty when the damaged member simply returns to its
        // new-game value, which the expected JSON already holds.
        Edit Expected = nullptr;  // what differs from a new game besides the kept member
    };
    // Values lie just outside their ranges, such as levels 0 and 21 around 1..20 or stage 4 above
    // 0..3, or have the wrong type, or do not fit, as 2 to the power 40 in a 32-bit int and 1e300
    // in a float. A missing group is named as a whole, and an unknown member such as Extra is
    // reported and dropped.
    const std::vector<Case> cases = {
        {"LevelData.LevelNumber", [](Json& j) { j["LevelData"]["LevelNumber"] = 0; }},
        {"LevelData.LevelNumber", [](Json& j) { j["LevelData"]["LevelNumber"] = 21; }},
        {"LevelData.LevelNumber", [](Json& j) { j["LevelData"]["LevelNumber"] = "7"; }},
        {"LevelData.LevelNumber", [](Json& j) { j["LevelData"]["LevelNumber"] = 7.5; }},
        {"LevelData.LevelNumber",
         [](Json& j) { j["LevelData"]["LevelNumber"] = int64_t{1} << 40; }},
        {"LevelData.LevelSerialNumber", [](Json& j) { j["LevelData"]["LevelSerialNumber"] = 0; }},
        {"LevelData.EnvironmentStageNumber",
         [](Json& j) { j["LevelData"]["EnvironmentStageNumber"] = 4; }},
        {"LevelData.LevelsPlayedInEnvironment",
         [](Json& j) { j["LevelData"]["LevelsPlayedInEnvironment"] = 5; }},
        {"LevelData.NextEnvironmentStageNumber",
         [](Json& j) { j["LevelData"]["NextEnvironmentStageNumber"] = -1; }},
        {"LevelData.EnvironmentStageNumber",
         [](Json& j) { j["LevelData"].erase("EnvironmentStageNumber"); }},
        {"Settings", [](Json& j) { j.erase("Settings"); }},
        {"Settings", [](Json& j) { j["Settings"] = Json::array(); }},
        {"Settings.SoundActive", [](Json& j) { j["Settings"]["SoundActive"] = 0; }},
        {"AnalyticsData.RegDay", [](Json& j) { j["AnalyticsData"]["RegDay"] = 5; }},
        {"Upgrades.MoneyUpgrade", [](Json& j) { j["Upgrades"].erase("MoneyUpgrade"); }},
        {"Upgrades.HealthUpgrade._upgradeRule",
         [](Json& j) {
             // This path names a real rule, but the one for money, so it is refused here. The
             // level 3 set beside it is valid and must survive, which shows that only the bad
             // member is replaced and not the whole upgrade.
             j["Upgrades"]["HealthUpgrade"]["_upgradeRule"] = GameData::MoneyUpgradeRulePath;
             j["Upgrades"]["HealthUpgrade"]["_level"] = 3;
         },
         [](Json& j) { j["Upgrades"]["HealthUpgrade"]["_level"] = 3; }},
        {"Upgrades.HealthUpgrade._upgradeRule",
         [](Json& j) { j["Upgrades"]["HealthUpgrade"]["_upgradeRule"] = "PlayerUpgrades/None"; }},
        {"Upgrades.MoneyUpgrade._upgradeRule",
         [](Json& j) { j["Upgrades"]["MoneyUpgrade"]["_upgradeRule"] = nullptr; }},
        {"Upgrades.MoneyUpgrade._level",
         [](Json& j) {
             // The negative level returns to 0, while the valid start value 2.5 beside it is kept.
             j["Upgrades"]["MoneyUpgrade"]["_level"] = -2;
             j["Upgrades"]["MoneyUpgrade"]["_startValue"] = 2.5;
         },
         [](Json& j) { j["Upgrades"]["MoneyUpgrade"]["_startValue"] = 2.5; }},
        {"Upgrades.HealthUpgrade._startValue",
         [](Json& j) { j["Upgrades"]["HealthUpgrade"]["_startValue"] = 1e300; }},
        {"Extra", [](Json& j) { j["Extra"] = 1; }},
    };
    for (const Case& c : cases) {
        // The kept member: a finisher value a new game does not have.
        Json stored = Json::parse(NewGameText);
        // Valid and unlike a new game's 0, so returning a completely new game would fail the
        // comparison.
        stored["FiniserData"]["FirstMultiplierValue"] = 35;
        // Copied before the damage is done, so it describes the game as it should be after the
        // repair.
        Json expected = stored;
        c.Damage(stored);
        if (c.Expected) {
            c.Expected(expected);
        }
        const std::string text = stored.dump();
        // Removes the copy set aside by the previous case, which could otherwise pass for this
        // one's.
        _store.DeleteAll();
        _store.SetString("GameData", text);

        LogCapture log;
        std::shared_ptr<GameData> loaded = _service.Load();
        ASSERT_TRUE(loaded) << text;
        // Compares the whole text, so a change to any other member or to the member order would
        // fail as well.
        EXPECT_EQ(expected.dump(), SavedGameText::Write(*loaded)) << c.Replaced;
        EXPECT_EQ(text, _store.GetString("GameData.unreadable")) << c.Replaced;
        // The repaired game exists only in memory at this point, and the damaged text is still
        // under its own key.
        EXPECT_EQ(text, _store.GetString("GameData")) << "Load must not save; " << c.Replaced;
        ASSERT_EQ(1u, log.Lines().size()) << c.Replaced;
        EXPECT_NE(std::string::npos, log.Lines()[0].Text.find(c.Replaced)) << log.Lines()[0].Text;
    }
}

TEST_F(SaveLoadServiceTest, SeveralBadMembersAreNamedInOneLine) {
    Json stored = Json::parse(NewGameText);
    // One value out of range and one group missing, so the two kinds of damage have to share a
    // line.
    stored["LevelData"]["LevelNumber"] = 99;
    stored.erase("Settings");
    _store.SetString("GameData", stored.dump());
    LogCapture log;
    ASSERT_TRUE(_service.Load());
    ASSERT_EQ(1u, log.Lines().size());
    // The line gives a reason with each path: the value and its allowed range here, and plain
    // absence for Settings.
    EXPECT_TRUE(log.Contains("LevelData.LevelNumber: 99 is outside 1..20"));
    EXPECT_TRUE(log.Contains("Settings: missing"));
}

}  // namespace
}  // namespace mr
