/*
 * Checks how a Level advances its record after each win and how it behaves over its life.
 * SaveNextLevel works out the next serial, stage and level, writes them into the record shared
 * with the progress service and saves at once, while StartNextLevel and RestartLevel only ask the
 * loader for the saved level. Up to serial 20 the levels come in fixed order; after that they are
 * drawn at random, so those tests check rules, or sets of values over many seeds. Initialize must
 * come before any of these calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "frame/level/Level.h"
#include "frame/save/GameData.h"
#include "frame/save/ProgressService.h"
#include "frame/save/SaveLoadService.h"
#include "frame/save/SavedGameText.h"
#include "platform/core/World.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

// Stands in for scene loading: it only counts requests, so a test can tell that the level asked
// for a load without any scene changing.
class CountingLevelLoader final : public ILevelLoader {
public:
    void LoadSavedLevel() override { ++Loads; }
    int Loads = 0;
};

// A Level over a new game in a world of its own, initialised as the bootstrapper does.
struct LevelRig {
    // Creates the Level but leaves it uninitialised, so that a test can also look at it in that
    // state.
    explicit LevelRig(uint64_t seed = 0) : World({&Store, seed}) {
        Progress->SetGameData(GameData::CreateNewGameData());
        Level = World.CreateObject("Level")->AddComponent<mr::Level>();
    }
    void Initialize() {
        // Hands over the LevelData inside the progress service's game data, not a copy, which is
        // why Record() shows every advance the level makes.
        Level->Initialize(Loader, ShareRecord(Progress->GameData(), &GameData::LevelData),
                          SaveLoad);
    }
    const LevelData& Record() const { return Progress->GameData()->LevelData; }

    // Members are built in this order: the world and the save service both take the store, and the
    // save service also takes the progress service.
    MemoryKeyValueStore Store;
    // The type is written with mr:: because the member has the same name and hides it inside the
    // struct; the same goes for Level below.
    mr::World World;
    std::shared_ptr<ProgressService> Progress = std::make_shared<ProgressService>();
    std::shared_ptr<SaveLoadService> SaveLoad = std::make_shared<SaveLoadService>(Progress, Store);
    // The rig holds the only lasting reference to the loader, so resetting this pointer makes the
    // level's weak reference expire.
    std::shared_ptr<CountingLevelLoader> Loader = std::make_shared<CountingLevelLoader>();
    mr::Level* Level = nullptr;
};

TEST(LevelProgression, NewPlayerSequenceUpToSerial26) {
    // Markers for drawn values, checked by their rules instead of by value.
    constexpr int Drawn = -1;      // stage: the previous next stage; next: differs from stage
    constexpr int Kept = -2;       // unchanged
    constexpr int FromStage = -3;  // level: one of the stage's first four, not the one just won
    struct Row {
        int Serial, Stage, Next, Level, Played;
    };
    // Each row is the record after one more win, starting from serial 1. Serial 6, for example,
    // opens stage 1 at level 6 with none played, and its next stage is 2.
    const std::vector<Row> rows = {
        {2, 0, 1, 2, 1},
        {3, 0, 1, 3, 2},
        {4, 0, 1, 4, 3},
        {5, 0, 1, 5, 4},
        {6, 1, 2, 6, 0},
        {7, 1, 2, 7, 1},
        {8, 1, 2, 8, 2},
        {9, 1, 2, 9, 3},
        {10, 1, 2, 10, 4},
        {11, 2, 3, 11, 0},
        {12, 2, 3, 12, 1},
        {13, 2, 3, 13, 2},
        {14, 2, 3, 14, 3},
        {15, 2, 3, 15, 4},
        {16, 3, Drawn, 16, 0},
        {17, 3, Kept, 17, 1},
        {18, 3, Kept, 18, 2},
        {19, 3, Kept, 19, 3},
        {20, 3, Kept, 20, 4},
        {21, Drawn, Drawn, FromStage, 0},
        {22, Kept, Kept, FromStage, 1},
        {23, Kept, Kept, FromStage, 2},
        {24, Kept, Kept, FromStage, 3},
        {25, Kept, Kept, FromStage, 4},
        {26, Drawn, Drawn, FromStage, 0},
    };
    LevelRig rig;
    rig.Initialize();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Serial);
        // A copy, because SaveNextLevel changes the record in place and a reference would show the
        // new values on both sides.
        const LevelData before = rig.Record();
        rig.Level->SaveNextLevel();
        const LevelData& r = rig.Record();
        EXPECT_EQ(row.Serial, r.LevelSerialNumber);
        EXPECT_EQ(row.Played, r.LevelsPlayedInEnvironment);
        if (row.Stage == Drawn) {
            // Entering a drawn stage uses up the choice made earlier: the next stage picked at
            // serial 16 becomes the current one at serial 21.
            EXPECT_EQ(before.NextEnvironmentStageNumber, r.EnvironmentStageNumber);
        } else if (row.Stage == Kept) {
            EXPECT_EQ(before.EnvironmentStageNumber, r.EnvironmentStageNumber);
        } else {
            EXPECT_EQ(row.Stage, r.EnvironmentStageNumber);
        }
        if (row.Next == Drawn) {
            // The newly drawn next stage must be a valid index and must not repeat the stage being
            // entered.
            EXPECT_NE(r.EnvironmentStageNumber, r.NextEnvironmentStageNumber);
            EXPECT_GE(r.NextEnvironmentStageNumber, 0);
            EXPECT_LT(r.NextEnvironmentStageNumber, Level::EnvironmentStageCount);
        } else if (row.Next == Kept) {
            EXPECT_EQ(before.NextEnvironmentStageNumber, r.NextEnvironmentStageNumber);
        } else {
            EXPECT_EQ(row.Next, r.NextEnvironmentStageNumber);
        }
        if (row.Level == FromStage) {
            // Stage 2 holds levels 11 to 15, so the draw must give 11 to 14; the stage's fifth
            // level is left out.
            EXPECT_GE(r.LevelNumber, 5 * r.EnvironmentStageNumber + 1);
            EXPECT_LE(r.LevelNumber, 5 * r.EnvironmentStageNumber + 4);
            EXPECT_NE(before.LevelNumber, r.LevelNumber);
        } else {
            EXPECT_EQ(row.Level, r.LevelNumber);
        }
        // Every advance is saved at once.
        EXPECT_EQ(SavedGameText::Write(*rig.Progress->GameData()), rig.Store.GetString("GameData"));
    }
}

TEST(LevelProgression, DrawsAfterTheTwentiethLevelOverManySeeds) {
    std::set<int> nextStagesAtSerial16;
    std::set<int> levelsAfterSerial20;
    // Sixty wins take each seed to serial 61, which gives 41 drawn levels per seed and 8200 in
    // all, enough to expect every allowed value to turn up.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        LevelRig rig(seed);
        rig.Initialize();
        for (int win = 1; win <= 60; ++win) {
            const LevelData before = rig.Record();
            rig.Level->SaveNextLevel();
            const LevelData& r = rig.Record();
            if (r.LevelSerialNumber == 16) {
                nextStagesAtSerial16.insert(r.NextEnvironmentStageNumber);
            }
            // Serials in the fixed order follow other rules: level 5, for example, is a multiple
            // of five and would fail the first check below.
            if (r.LevelSerialNumber <= Level::MaxLevelsNumber) {
                continue;
            }
            ASSERT_NE(0, r.LevelNumber % 5) << "serial " << r.LevelSerialNumber;
            ASSERT_NE(before.LevelNumber, r.LevelNumber) << "serial " << r.LevelSerialNumber;
            // Level and stage must agree after every draw: level 12 gives (12 - 1) / 5 = 2.
            ASSERT_EQ(r.EnvironmentStageNumber, (r.LevelNumber - 1) / 5);
            // Zero levels played marks the win that enters a stage, the moment when the next stage
            // is drawn.
            if (r.LevelsPlayedInEnvironment == 0) {
                ASSERT_NE(r.EnvironmentStageNumber, r.NextEnvironmentStageNumber);
            }
            levelsAfterSerial20.insert(r.LevelNumber);
        }
    }
    // Serial 16 enters stage 3, so only the other three stages can follow it.
    EXPECT_EQ((std::set<int>{0, 1, 2}), nextStagesAtSerial16);
    EXPECT_EQ((std::set<int>{1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19}),
              levelsAfterSerial20);
}

TEST(LevelProgression, RandomInRangeExcludingNeedsTwoValues) {
    LevelRig rig;
    struct Case {
        int Min, Max;
    };
    // The upper bound is exclusive: 3..4 holds the single value 3, 3..3 is empty and 5..2 is
    // reversed, so none leaves a choice once a value is excluded.
    for (const Case& c : {Case{3, 4}, Case{3, 3}, Case{5, 2}}) {
        EXPECT_THROW(rig.Level->GetRandomInRangeExcluding(c.Min, c.Max, 3), std::invalid_argument)
            << c.Min << ".." << c.Max;
    }
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(rig.Level->GetRandomInRangeExcluding(0, 4, 2));
    }
    // The range 0..4 means 0 to 3, and taking out 2 leaves these three values.
    EXPECT_EQ((std::set<int>{0, 1, 3}), drawn);
    EXPECT_EQ(4, rig.Level->GetRandomInRangeExcluding(3, 5, 3));
}

TEST(LevelProgression, TheSameSeedDrawsTheSameLevels) {
    // Builds a new rig for each call, so that equal results come from the seed alone and not from
    // shared state.
    auto levels = [](uint64_t seed) {
        LevelRig rig(seed);
        rig.Initialize();
        std::vector<int> numbers;
        for (int win = 0; win < 40; ++win) {
            rig.Level->SaveNextLevel();
            numbers.push_back(rig.Record().LevelNumber);
        }
        return numbers;
    };
    EXPECT_EQ(levels(7), levels(7));
}

TEST(LevelLifecycle, CreationSetsStartTimeAndFrameRateAndStartRaisesLevelStarted) {
    MemoryKeyValueStore store;
    World world({&store, 0});
    // Lets the clock leave zero before the level is created; otherwise a start time that was never
    // set would pass the check.
    for (int i = 0; i < 3; ++i) {
        world.Frame(Frame60);
    }
    auto* level = world.CreateObject("Level")->AddComponent<Level>();
    EXPECT_FLOAT_EQ(world.GetTime().Now(), level->StartTime());
    EXPECT_GT(level->StartTime(), 0.0f);
    EXPECT_EQ(60, world.GetTime().TargetFrameRate());

    int started = 0;
    // Connecting after creation is early enough, because the event is raised in the level's first
    // frame and not while it is being created.
    Subscription s = level->LevelStarted.Connect([&] { ++started; });
    EXPECT_EQ(0, started);
    world.Frame(Frame60);
    // A second frame shows that the event is raised once and not on every frame.
    world.Frame(Frame60);
    EXPECT_EQ(1, started);
}

TEST(LevelLifecycle, EachTryRaisesItsOwnEvent) {
    LevelRig rig;
    Level& level = *rig.Level;
    struct Case {
        const char* Name;
        std::function<void()> Try;
        Event<>& Raised;
    };
    const std::vector<Case> cases = {
        {"won", [&] { level.TryLevelWon(); }, level.LevelWon},
        {"lost", [&] { level.TryLevelLost(); }, level.LevelLost},
        {"restart", [&] { level.TryRestartLevel(); }, level.LevelRestart}};
    for (const Case& c : cases) {
        std::vector<std::string> raised;
        std::vector<Subscription> subscriptions;
        for (const Case& other : cases) {
            // Listens to all three events in each case, so a try that raised a wrong or additional
            // event would add a name to the list.
            subscriptions.push_back(other.Raised.Connect([&] { raised.push_back(other.Name); }));
        }
        c.Try();
        EXPECT_EQ(std::vector<std::string>{c.Name}, raised);
    }
}

TEST(LevelLifecycle, StartNextAndRestartLoadTheSavedLevel) {
    LevelRig rig;
    rig.Initialize();
    rig.Level->StartNextLevel();
    rig.Level->RestartLevel();
    EXPECT_EQ(2, rig.Loader->Loads);
    // Neither touches the record: without a prior SaveNextLevel the same level reloads.
    EXPECT_EQ(LevelData{}, rig.Record());
    // Nothing was saved either: the store still lacks the key that SaveNextLevel would have
    // written.
    EXPECT_FALSE(rig.Store.HasKey("GameData"));
}

TEST(LevelLifecycle, AnUninitialisedLevelRefusesLoudlyAndChangesNothing) {
    LevelRig rig;
    EXPECT_EQ(nullptr, rig.Level->LevelData());
    EXPECT_THROW(rig.Level->SaveNextLevel(), std::logic_error);
    EXPECT_THROW(rig.Level->StartNextLevel(), std::logic_error);
    EXPECT_THROW(rig.Level->RestartLevel(), std::logic_error);
    EXPECT_THROW(rig.Level->Initialize(nullptr, nullptr, nullptr), std::invalid_argument);

    // Services gone with their owner: the level refers to them weakly.
    rig.Initialize();
    rig.Loader.reset();
    // The level was initialised correctly, yet an expired loader is refused in the same way as one
    // that was never given.
    EXPECT_THROW(rig.Level->StartNextLevel(), std::logic_error);
    rig.SaveLoad.reset();
    EXPECT_THROW(rig.Level->SaveNextLevel(), std::logic_error);
    // The failed advance must leave the record as it was: had the level counted the win before
    // noticing the missing save service, memory and store would disagree.
    EXPECT_EQ(LevelData{}, rig.Record());
}

}  // namespace
}  // namespace mr
