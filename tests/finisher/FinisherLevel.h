#pragma once

#include <functional>
#include <memory>
#include <set>

#include "finisher/Boss.h"
#include "finisher/BossDefeatStage.h"
#include "finisher/BossFight.h"
#include "finisher/FightFinisherTrigger.h"
#include "finisher/Finisher.h"
#include "frame/boot/GameLayers.h"
#include "frame/level/Level.h"
#include "frame/save/GameData.h"
#include "frame/save/ProgressService.h"
#include "frame/save/SaveLoadService.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/IInputSource.h"
#include "platform/input/Input.h"
#include "platform/resources/DataFolder.h"
#include "platform/scene/SceneList.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "player/Player.h"

namespace mr::test {

// The plain level scene (data/scenes/Level.json: one straight road and the finisher) played in
// this process, with the pointer held down on
// the frames a test chooses. Frame 2 taps the start control; the runner then reaches the
// finisher by itself.
struct FinisherLevel {
    class Pointer final : public IInputSource {
    public:
        explicit Pointer(FinisherLevel& level) : _level(level) {}
        InputState Read(int64_t frame) override {
            InputState state;
            state.ScreenSize = {1080.0f, 1920.0f};
            state.PointerPosition = {540.0f, 900.0f};
            state.PointerDown = frame == 2 || frame == 3 || _level.Held.count(frame) > 0;
            return state;
        }

    private:
        FinisherLevel& _level;
    };

    // `levelSerialNumber`: the saved level record's n.
    explicit FinisherLevel(int levelSerialNumber = 1) : World(GameWorldOptions(&Store, 11)) {
        auto progress = std::make_shared<ProgressService>();
        SaveLoadService saveLoad(progress, Store);
        progress->SetGameData(GameData::CreateNewGameData());
        progress->GameData()->LevelData.LevelSerialNumber = levelSerialNumber;
        saveLoad.Save();
        World.SetSceneList(SceneList::LoadDefault());
        World.Require<Input>().SetSource(std::make_unique<Pointer>(*this));
        World.LoadSceneFileNow((DataFolder::Get() / "scenes" / "Level.json").string());
        Trigger = World.FindFirstActive<FightFinisherTrigger>();
        Fight = World.FindFirstActive<BossFight>();
        Stage = World.FindFirstActive<BossDefeatStage>();
        End = World.FindFirstActive<mr::Finisher>();
        Runner = World.FindFirstActive<mr::Player>();
        TheLevel = World.FindFirstActive<mr::Level>();
    }

    int64_t FrameIndex() const { return World.GetTime().FrameCount(); }
    void Frame() { World.Frame(1.0f / 60.0f); }
    // Runs frames until `done` holds after one (at most `limit` frames); false if it never did.
    bool RunUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            Frame();
            if (done()) {
                return true;
            }
        }
        return false;
    }
    // Holds the pointer down on the next frame only: a tap.
    void TapNext() { Held.insert(FrameIndex()); }
    bool HintShown() const { return World.FindObject("Finisher/TapHint")->ActiveSelf(); }

    MemoryKeyValueStore Store;
    mr::World World;
    std::set<int64_t> Held;
    FightFinisherTrigger* Trigger = nullptr;
    BossFight* Fight = nullptr;
    BossDefeatStage* Stage = nullptr;
    mr::Finisher* End = nullptr;
    mr::Player* Runner = nullptr;
    mr::Level* TheLevel = nullptr;
};

}  // namespace mr::test
