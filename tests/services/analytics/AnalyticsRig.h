#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "frame/boot/GameLayers.h"
#include "frame/level/Level.h"
#include "frame/save/GameData.h"
#include "frame/save/ProgressService.h"
#include "frame/save/SaveLoadService.h"
#include "platform/core/Calendar.h"
#include "platform/core/World.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace mr::test {

// Launches of the app over one store: each launch is a new world whose first scene is a
// level scene with the analytics components, its level initialised as the bootstrapper does.
class AnalyticsRig {
public:
    static constexpr float Frame60 = 1.0f / 60.0f;

    explicit AnalyticsRig(const std::string& extraObjects = "") {
        _scene = (_dir.Path() / "AnalyticsLevel.json").string();
        // As in the game's scenes, the analytics come before the level, so the launch's report
        // precedes the level's start.
        std::ofstream(_scene) << (R"({"objects": [{"name": "Analytics", "components": [
                                      {"type": "Analytics", "_level": "Level"}]},
                                  {"name": "Level", "components": [{"type": "Level"}]})" +
                                  extraObjects + "]}");
    }

    class NoLoads final : public ILevelLoader {
    public:
        void LoadSavedLevel() override {}
    };

    // A new launch on `today` whose first scene plays `levelNumber`, reached as the player's
    // `serial`-th level; runs the scene's first frame.
    void Launch(const Date& today, int levelNumber = 1, int serial = 1) {
        World = std::make_unique<mr::World>(GameWorldOptions(&Store, 0));
        World->Require<Calendar>().SetToday(today);
        OpenLevel(levelNumber, serial);
    }
    // Another level scene in the same launch.
    void OpenLevel(int levelNumber, int serial) {
        World->LoadSceneFileNow(_scene);
        auto progress = std::make_shared<ProgressService>();
        progress->SetGameData(GameData::CreateNewGameData());
        progress->GameData()->LevelData.LevelNumber = levelNumber;
        progress->GameData()->LevelData.LevelSerialNumber = serial;
        TheLevel().Initialize(std::make_shared<NoLoads>(),
                              ShareRecord(progress->GameData(), &GameData::LevelData),
                              std::make_shared<SaveLoadService>(progress, Store));
        World->Frame(Frame60);
    }

    mr::Level& TheLevel() const { return *World->FindFirstActive<mr::Level>(); }

    // Every record as "<sdk> <kind> <name> <params as JSON>", from record `from` on.
    std::vector<std::string> Lines(size_t from = 0) const {
        std::vector<std::string> lines;
        const auto& records = World->Require<AnalyticsSdks>().Recorder().Records();
        for (size_t i = from; i < records.size(); ++i) {
            lines.push_back(Summary(records[i]));
        }
        return lines;
    }
    size_t Count() const { return World->Require<AnalyticsSdks>().Recorder().Records().size(); }

    static std::string Summary(const EventsRecorder::Record& record) {
        const Json line = Json::parse(EventsRecorder::JsonLine(record));
        return record.Sdk + " " + record.Kind + " " + record.Name + " " + line["params"].dump();
    }

    MemoryKeyValueStore Store;
    std::unique_ptr<mr::World> World;

private:
    TempDir _dir;
    std::string _scene;
};

}  // namespace mr::test
