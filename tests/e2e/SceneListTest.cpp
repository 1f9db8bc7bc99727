#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/GameProcess.h"
#include "e2e/TraceRead.h"
#include "platform/scene/SceneList.h"
#include "platform/serialization/JsonText.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

// Long enough for the slowest level to reach its end with the tapping player below.
constexpr int Frames = 7200;

struct ListedScene {
    int Index;
    std::string Name;
};

void PrintTo(const ListedScene& scene, std::ostream* out) {
    *out << scene.Index << " " << scene.Name;
}

std::vector<ListedScene> ListedScenes() {
    const SceneList list = SceneList::Load(fs::path(MR_SOURCE_DATA_DIR) / "scenes" / "scenes.json");
    std::vector<ListedScene> scenes;
    for (int i = 0; i < list.Count(); ++i) {
        scenes.push_back({i, list.At(i).Name});
    }
    return scenes;
}

// Every object name written in a scene file and in the shell it is built in.
void CollectNames(const Json& json, std::set<std::string>& names) {
    if (json.is_object()) {
        if (json.contains("name") && json["name"].is_string()) {
            names.insert(json["name"].get<std::string>());
        }
    }
    if (json.is_object() || json.is_array()) {
        for (const Json& item : json) {
            CollectNames(item, names);
        }
    }
}

std::set<std::string> ObjectNamesOf(const std::string& sceneFile) {
    const fs::path data = MR_SOURCE_DATA_DIR;
    const Json scene = ReadJsonFile(data / "scenes" / sceneFile, "scene file");
    std::set<std::string> names;
    CollectNames(scene, names);
    if (scene.contains("shell")) {
        CollectNames(
            ReadJsonFile(data / "shells" / (scene["shell"].get<std::string>() + ".json"), "shell"),
            names);
    }
    return names;
}

// The lines of a run's output the game's log wrote as errors.
std::vector<std::string> ErrorLines(const std::string& out) {
    std::vector<std::string> errors;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("[error]") != std::string::npos) {
            errors.push_back(line);
        }
    }
    return errors;
}

// `scene <index> <name>` lines of a headless run, in order.
std::vector<ListedScene> ScenesLoaded(const std::string& out) {
    std::vector<ListedScene> loaded;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        ListedScene scene;
        if (words >> kind >> scene.Index >> scene.Name && kind == "scene") {
            loaded.push_back(scene);
        }
    }
    return loaded;
}

// A player who taps to start and then taps the middle of the screen ten times a second: it
// keeps to the centre line, so every level ends, in a won boss fight or in death.
std::string TappingScript() {
    std::string script;
    for (int frame = 20; frame < Frames; frame += 6) {
        script += "{\"frame\": " + std::to_string(frame) + ", \"x\": 540, \"y\": 900, " +
                  "\"down\": true}\n{\"frame\": " + std::to_string(frame + 2) +
                  ", \"x\": 540, \"y\": 900, \"down\": false}\n";
    }
    return script;
}

class EveryListedScene : public testing::TestWithParam<ListedScene> {};

// Each scene of the list, played headless from its file: it loads and runs with no error
// logged, keeps its place in the list (the boot scene goes on to level 1), reaches the end of
// its level, and what the trace says on the way agrees with itself and with the level's file.
TEST_P(EveryListedScene, LoadsPlaysToTheLevelEndAndTracesAConsistentRun) {
    const ListedScene& listed = GetParam();
    const SceneList list = SceneList::Load(fs::path(MR_SOURCE_DATA_DIR) / "scenes" / "scenes.json");
    test::TempDir dir;
    const std::string input = (dir.Path() / "taps.jsonl").string();
    std::ofstream(input) << TappingScript();
    const std::string file =
        std::string(MR_SOURCE_DATA_DIR) + "/scenes/" + list.At(listed.Index).File;
    const test::ProcessResult run = test::RunGameProcess(
        {"headless", "--scene", file, "--frames", std::to_string(Frames), "--trace", "--seed", "7",
         "--input", input, "--store", (dir.Path() / "store.db").string()},
        true);
    ASSERT_EQ(0, run.ExitCode) << run.Out;
    EXPECT_EQ(ErrorLines(run.Out), std::vector<std::string>{});

    const std::vector<ListedScene> loaded = ScenesLoaded(run.Out);
    ASSERT_FALSE(loaded.empty()) << run.Out;
    EXPECT_EQ(listed.Index, loaded[0].Index);
    EXPECT_EQ(listed.Name, loaded[0].Name);
    const int levelIndex = listed.Index == 0 ? 1 : listed.Index;  // a new game starts on 1
    ASSERT_GE(loaded.size(), listed.Index == 0 ? 2u : 1u) << run.Out;
    EXPECT_EQ(levelIndex, loaded[listed.Index == 0 ? 1 : 0].Index);
    const std::set<std::string> names = ObjectNamesOf(list.At(levelIndex).File);

    // The trace up to the level's first end.
    const std::vector<test::TraceEntry> trace = test::ReadTrace(run.Out);
    int started = -1, end = -1, died = -1, finisher = -1;
    std::string result;
    const test::TraceEntry* last = nullptr;  // the last sample
    std::string expectedMonster, expectedSegment;
    int expectedMoney = 0;
    for (const test::TraceEntry& e : trace) {
        if (end >= 0 && (e.Frame > end || e.IsSample())) {
            break;  // the events of the end's own frame still count (the death comes after)
        }
        if (e.IsSample()) {
            SCOPED_TRACE("frame " + std::to_string(e.Frame));
            EXPECT_GE(e.Number("money"), 0.0f);
            EXPECT_GE(e.Number("money"), static_cast<float>(expectedMoney));
            EXPECT_GE(e.Number("health"), 0.0f);
            EXPECT_TRUE(names.contains(e.Keys.at("segment"))) << e.Keys.at("segment");
            // What the events since the last sample said shows in this one.
            if (!expectedMonster.empty()) {
                EXPECT_EQ(expectedMonster, e.Keys.at("monster"));
            }
            if (!expectedSegment.empty()) {
                EXPECT_EQ(expectedSegment, e.Keys.at("segment"));
            }
            if (died >= 0) {
                EXPECT_EQ(0.0f, e.Number("health"));
            }
            expectedMonster.clear();
            expectedSegment.clear();
            last = &e;
            continue;
        }
        SCOPED_TRACE("event " + e.Event + " at frame " + std::to_string(e.Frame));
        if (e.Event == "screen" && e.Keys.at("name") == "GameLoopScreenState" && started < 0) {
            started = e.Frame;
        } else if (e.Event == "gate" || e.Event == "monster_changed") {
            expectedMonster = e.Keys.at("monster");
        } else if (e.Event == "path_changed") {
            EXPECT_TRUE(names.contains(e.Keys.at("segment"))) << e.Keys.at("segment");
            expectedSegment = e.Keys.at("segment");
        } else if (e.Event == "coin") {
            EXPECT_GE(e.Number("money"), static_cast<float>(expectedMoney));
            expectedMoney = static_cast<int>(e.Number("money"));
        } else if (e.Event == "death") {
            died = e.Frame;
        } else if (e.Event == "finisher") {
            finisher = e.Frame;
        } else if ((e.Event == "level_won" || e.Event == "level_lost") && end < 0) {
            end = e.Frame;
            result = e.Event;
            if (e.Event == "level_won") {
                EXPECT_GE(e.Number("score"), 0.0f);
            }
        }
    }
    ASSERT_GE(end, 0) << "no level end in " << Frames << " frames";
    ASSERT_GE(started, 0) << "the run never started";
    EXPECT_LT(started, end);
    ASSERT_NE(nullptr, last);
    EXPECT_GT(last->Number("z"), 0.0f) << "the runner never moved";
    // A lost level follows the monster's death, a won one the boss fight at the finisher.
    if (result == "level_lost") {
        EXPECT_GE(died, started);
        EXPECT_LE(died, end);
    } else {
        EXPECT_GE(finisher, started);
        EXPECT_LT(finisher, end);
        EXPECT_LT(died, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Data, EveryListedScene, testing::ValuesIn(ListedScenes()),
                         [](const testing::TestParamInfo<ListedScene>& info) {
                             return info.param.Name;
                         });

}  // namespace
}  // namespace mr
