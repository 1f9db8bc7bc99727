/*
 * Runs a headless game frame by frame and turns each level it passes through into a CSV row. The
 * autoplayer supplies the input; the loop in Play only watches, through a LevelWatch that lives
 * from one scene's activation to the next. A level's result is fixed first, by a game event or by
 * the loop's own checks, while its row is completed only when the next scene activates. The saved
 * game is read at both ends of the watch, so a row can report what changed in between.
 */
#include "app/sim/Simulation.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "app/sim/Autoplayer.h"
#include "finisher/FightFinisherTrigger.h"
#include "frame/boot/GameLayers.h"
#include "frame/level/Level.h"
#include "movement/MovementSystem.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneList.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "platform/serialization/JsonFloat.h"
#include "platform/storage/IKeyValueStore.h"
#include "platform/trace/TraceWriter.h"
#include "player/Player.h"
#include "player/monsters/Monster.h"

namespace mr {
namespace {

constexpr int FramesPerSecond = 60;
// The boot scene goes on to a level within its first frames; this long means it never will.
constexpr int BootFrames = 10 * FramesPerSecond;

// What the saved game says now (the parts a row reports).
struct Saved {
    int Serial = 0;
    int WallAmount = 0;
    int HealthUpgrade = 0;
    int MoneyUpgrade = 0;
    int Money = 0;
    int Score = 0;
    int Rank = 0;

    // Never fails on a new or damaged save: parsing is told not to throw, and text that is not a
    // JSON object leaves the fields taken from it at 0.
    static Saved Read(const IKeyValueStore& store) {
        Saved s;
        s.Money = store.GetInt("PlayerMoney");
        s.Score = store.GetInt("Score");
        s.Rank = store.GetInt("NumberPosition");
        Json game = Json::parse(store.GetString("GameData", "{}"), nullptr, false);
        if (!game.is_object()) {
            return s;
        }
        // Follows the keys down from the root; a missing key, a step that is not an object or a
        // value that is not an integer gives 0.
        auto number = [&](std::initializer_list<const char*> path) {
            const Json* at = &game;
            for (const char* key : path) {
                if (!at->is_object() || !at->contains(key)) {
                    return 0;
                }
                at = &(*at)[key];
            }
            return at->is_number_integer() ? at->get<int>() : 0;
        };
        s.Serial = number({"LevelData", "LevelSerialNumber"});
        s.WallAmount = number({"FiniserData", "FirstMultiplierValue"});
        s.HealthUpgrade = number({"Upgrades", "HealthUpgrade", "_level"});
        s.MoneyUpgrade = number({"Upgrades", "MoneyUpgrade", "_level"});
        return s;
    }
};

// One level being played: from its scene's activation to the next scene's.
struct LevelWatch {
    LevelRow Row;
    Saved Before;
    bool Started = false;
    double StartTime = 0.0;
    int MoneyAtStart = 0;  // read when the runner first moves
    // The timeout counts from here and not from StartTime, so a level whose runner never sets off
    // ends too.
    double SceneTime = 0.0;
    // Frames in a row without movement, counted only once the run has started.
    int StillFrames = 0;
    float LastTravelled = 0.0f;
    // Set when the fight's first frame has recorded the health; otherwise the health at the
    // level's end is used.
    bool HealthTaken = false;
    std::string Result;  // empty while the level runs
    int FramesSinceEnd = 0;
    bool WentOn = false;  // the level object was told to go on
    // The scene's player, runner and finisher trigger, found at the scene's start.
    ObjectRef<Player> ThePlayer;
    ObjectRef<MovementSystem> Movement;
    ObjectRef<FightFinisherTrigger> Finisher;
    Subscription Won;
    Subscription Lost;
    Subscription Dead;
};

}  // namespace

std::vector<LevelRow> Simulation::Play(int levels) {
    std::vector<LevelRow> rows;
    World world(GameWorldOptions(&_store, _seed));
    world.SetDrawn(false);
    world.SetSceneList(SceneList::LoadDefault());
    world.Require<Input>().SetSource(std::make_unique<Autoplayer>(world, _policy, _seed));
    // Nobody reads the analytics events of a simulated game; kept, they would grow with every
    // level of a long run.
    world.Require<AnalyticsSdks>().Recorder().SetKeepRecords(false);
    TraceWriter& trace = world.Require<TraceWriter>();
    if (_trace) {
        trace.SetOutput(_trace);
    }
    // The callback only notes the index. The loop acts on it between frames, so the watch is not
    // replaced while the game is still inside a frame.
    std::optional<int> activated;
    Subscription sceneWatch =
        world.SceneActivated.Connect([&](int index, const std::string&) { activated = index; });
    std::unique_ptr<LevelWatch> watch;

    // The first result stands: a player's death and the level's loss may both arrive, and the
    // second call changes nothing. Coins, monster and health are taken here, while the player can
    // still be found; by the time the row is finished the next scene is active.
    auto end = [&](const char* result) {
        if (watch && watch->Result.empty()) {
            watch->Result = result;
            Player* player = watch->ThePlayer.Get();
            const double now = world.GetTime().NowPrecise();
            watch->Row.Time = static_cast<float>(watch->Started ? now - watch->StartTime : 0.0);
            if (player != nullptr) {
                if (!watch->HealthTaken) {
                    watch->Row.HealthAtFinisher = player->Health().CurrentValue();
                }
                watch->Row.Coins = player->Money() ? player->Money()->Delta() : 0;
                Monster* monster = player->CurrentMonster();
                watch->Row.Monster = monster ? monster->GetObject().Name() : "";
            }
        }
    };
    // Runs once the next scene is active, so the saved figures include what the end screens
    // changed. A scene left before any result was set is reported as "left".
    auto finishRow = [&]() {
        LevelRow row = watch->Row;
        row.Result = watch->Result.empty() ? "left" : watch->Result;
        Saved after = Saved::Read(_store);
        row.WallAmount = after.WallAmount;
        row.MoneyAfter = after.Money;
        // The score is this level's gain, while the rank and the money are the totals as saved.
        row.Score = after.Score - watch->Before.Score;
        row.Rank = after.Rank;
        row.HealthUpgrade = after.HealthUpgrade;
        row.MoneyUpgrade = after.MoneyUpgrade;
        // A runner that never moved has no start reading, so the money at the scene's activation
        // serves. With 100 at the start, 400 afterwards and 150 coins earned, the multiplier is
        // (400 - 100) / 150 = 2.00.
        const int start = watch->Started ? watch->MoneyAtStart : watch->Before.Money;
        row.Multiplier =
            row.Coins > 0 ? static_cast<float>(after.Money - start) / static_cast<float>(row.Coins)
                          : 0.0f;
        rows.push_back(row);
        if (_onLevel) {
            _onLevel(row);
        }
    };

    world.LoadSceneNow(0);
    int64_t frames = 0;
    // Rows are added only when a scene follows the level, so the last level too is played until
    // the game moves on from it.
    while (static_cast<int>(rows.size()) < levels) {
        if (activated) {
            const int index = *activated;
            activated.reset();
            if (watch) {
                finishRow();
                watch.reset();
                if (static_cast<int>(rows.size()) >= levels) {
                    break;
                }
            }
            // Index 0 is the boot scene and gets no watch; levels start at 1.
            if (index >= 1) {
                watch = std::make_unique<LevelWatch>();
                watch->Before = Saved::Read(_store);
                watch->Row.Run = _seed;
                watch->Row.Serial = watch->Before.Serial;
                watch->Row.Level = index;
                // Levels count from 1, so 1 is taken off before the integer division: level 1
                // gives 0 + 1 = stage 1, and the last level of a group stays in that group's
                // stage.
                watch->Row.Stage = (index - 1) / Level::LevelsInEnvironmentStage + 1;
                watch->SceneTime = world.GetTime().NowPrecise();
                if (Level* level = world.FindFirstActive<Level>()) {
                    watch->Won = level->LevelWon.Connect([&] { end("won"); });
                    watch->Lost = level->LevelLost.Connect([&] { end("lost"); });
                }
                if (Player* player = world.FindFirstActive<Player>()) {
                    watch->Dead = player->Dead.Connect([&] { end("lost"); });
                    watch->ThePlayer = player;
                    watch->Movement = player->GetComponent<MovementSystem>();
                }
                watch->Finisher = world.FindFirstActive<FightFinisherTrigger>();
            }
        }
        // The won, lost and dead callbacks can fire in here, so the result may already be set when
        // the checks below run.
        world.Frame(FrameTime);
        trace.FrameEnded();
        ++frames;
        // A level that cannot be built leaves the game on the scene before it, whose screens
        // would try again for ever: the simulation stops instead.
        if (world.FailedSceneLoads() > 0) {
            throw std::runtime_error("a scene failed to load (see the error above)");
        }
        // Frames are counted only while no level is watched; the reset below starts the count
        // afresh, so the limit applies to one unbroken wait.
        if (!watch) {
            if (frames > BootFrames) {
                throw std::runtime_error("the boot scene went on to no level");
            }
            continue;
        }
        frames = 0;
        const double now = world.GetTime().NowPrecise();
        if (watch->Result.empty()) {
            Player* player = watch->ThePlayer.Get();
            MovementSystem* movement = watch->Movement.Get();
            const float travelled = movement ? movement->DistanceTravelled() : 0.0f;
            // The distance is compared with the previous frame's, so any change counts as moving;
            // without a runner it stays 0 and the level never starts.
            const bool moving = movement != nullptr && travelled != watch->LastTravelled;
            watch->LastTravelled = travelled;
            if (!watch->Started && moving) {
                watch->Started = true;
                watch->StartTime = now;
                // Upgrades are bought on the start screen, before the run: the level's gain
                // counts from here, or what they cost would come off the multiplier.
                watch->MoneyAtStart = _store.GetInt("PlayerMoney");
            }
            const FightFinisherTrigger* finisher = watch->Finisher.Get();
            const bool fight = finisher != nullptr && finisher->IsTriggered();
            if (watch->Started) {
                watch->StillFrames = moving ? 0 : watch->StillFrames + 1;
                // Taken once, on the first frame the trigger reports the fight, before later blows
                // can lower the figure.
                if (fight && !watch->HealthTaken && player != nullptr) {
                    watch->Row.HealthAtFinisher = player->Health().CurrentValue();
                    watch->HealthTaken = true;
                }
                // Standing still during a fight is expected and does not end the level. Otherwise
                // the limit is 4 * 60 = 240 frames, passed on the 241st still one.
                if (!fight && watch->StillFrames > StandStillSeconds * FramesPerSecond) {
                    end("end");
                }
            }
            // Checked whether or not the run has started or a fight is on; a result set earlier in
            // the same frame is kept.
            if (now - watch->SceneTime > MaxLevelSeconds) {
                end("timeout");
            }
            continue;
        }
        // The level is over: the screens take the game on; without them the level does.
        if (++watch->FramesSinceEnd > EndScreenSeconds * FramesPerSecond && !watch->WentOn &&
            !world.HasPendingSceneLoad()) {
            // Makes sure the level is told only once, as this branch would otherwise be entered
            // again on each frame until the scene changes. It is first reached after 40 * 60 =
            // 2400 frames, and not while a scene load is already pending.
            watch->WentOn = true;
            Level* level = world.FindFirstActive<Level>();
            if (level == nullptr) {
                throw std::runtime_error("level " + std::to_string(watch->Row.Level) +
                                         " has no Level object to go on with");
            }
            // A track that ended without a fight counts as passed; a loss or a timeout plays the
            // same level again.
            if (watch->Result == "won" || watch->Result == "end") {
                level->SaveNextLevel();
                level->StartNextLevel();
            } else {
                level->RestartLevel();
            }
        }
    }
    // The rows are complete by now, so anything saved on quitting does not show in them.
    world.Quit();
    return rows;
}

}  // namespace mr
