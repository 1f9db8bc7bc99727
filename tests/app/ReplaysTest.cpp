/*
 * Checks the session recordings: which files stay when a new one is named, and whether InputScript
 * reads a recording's header back with the same screen, seed, date, ads mode, scenes version and
 * store. Headers with a wrong value must be refused. Writer and parser are tested against each
 * other, so a field changed in one has to be changed in the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/Replays.h"
#include "platform/input/InputScript.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

TEST(Replays, ANewSessionKeepsTheNewestTen) {
    test::TempDir dir;
    const fs::path folder = dir.Path() / "replays";
    fs::create_directories(folder);
    // Twelve sessions with seconds 10 to 21; the fixed-width stamps make name order the same as
    // time order.
    for (int i = 10; i < 22; ++i) {
        std::ofstream(folder / ("session-20240305-1200" + std::to_string(i) + "-000.jsonl"));
    }
    std::ofstream(folder / "notes.txt");
    // Nine of the twelve stay so that the new one makes ten: seconds 10, 11 and 12 go, and 13 is
    // the oldest left.
    const fs::path file = Replays::NewSession(folder);
    std::ofstream(file) << "{}\n";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    ASSERT_EQ(11u, names.size());  // ten sessions and the other file
    // "notes.txt" sorts before "session-", so the sessions start at index 1.
    EXPECT_EQ("notes.txt", names.front());
    EXPECT_EQ("session-20240305-120013-000.jsonl", names[1]);  // the three oldest went
    EXPECT_EQ(file.filename().string(), names.back());
}

// The header carries the store; the script reads it back with the seed and date, and the
// store filled from it holds the same values with their types.
TEST(Replays, TheHeaderRoundTripsThroughAnInputScript) {
    MemoryKeyValueStore store;
    store.SetInt("session_id", 3);
    store.SetFloat("lastIntTime", 0.5f);
    store.SetString("reg_day", "05/03/24");
    // The header comes without a line break, so the text adds one before its single frame record.
    std::istringstream text(
        Replays::Header(Vec2(1280, 720), 42, Date{2024, 3, 5}, "nofill", store) +
        "\n{\"frame\": 3, \"x\": 10.5, \"y\": 700, \"down\": true}\n");
    auto script = InputScript::Parse(text, "session");
    EXPECT_EQ(Vec2(1280, 720), script->ScreenSize());
    EXPECT_EQ(42u, script->Recorded().Seed.value_or(0));
    EXPECT_EQ("2024-03-05", script->Recorded().Date);
    EXPECT_EQ("nofill", script->Recorded().Ads);
    EXPECT_EQ(Replays::ScenesVersion(), script->Recorded().Scenes);
    ASSERT_TRUE(script->Recorded().Store);
    MemoryKeyValueStore copy;
    Replays::FillStore(copy, *script->Recorded().Store);
    // Comparing the key lists first shows a missing or an extra key, which the loop over the
    // original's keys alone could not do for extras.
    EXPECT_EQ(store.Keys(), copy.Keys());
    for (const std::string& key : store.Keys()) {
        EXPECT_EQ(store.Get(key), copy.Get(key)) << key;
    }
    ASSERT_EQ(1u, script->Keys().size());
}

TEST(Replays, ABadHeaderIsRefusedWithItsLine) {
    for (const char* header :
         {R"({"screen": [10, 10], "seed": -1})", R"({"screen": [10, 10], "store": [1]})",
          R"({"screen": [10, 10], "player": "x"})"}) {
        std::istringstream text(header);
        EXPECT_THROW(
            {
                try {
                    InputScript::Parse(text, "session");
                } catch (const std::runtime_error& e) {
                    // A find result of 0 means the message begins with the source name and line
                    // number.
                    EXPECT_EQ(0, std::string(e.what()).find("session: line 1: ")) << e.what();
                    // Thrown on so that EXPECT_THROW still sees it once the text has been checked.
                    throw;
                }
            },
            std::runtime_error)
            << header;
    }
}

}  // namespace
}  // namespace mr
