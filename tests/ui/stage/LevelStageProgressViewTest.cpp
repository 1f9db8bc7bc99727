/*
 * Builds the stage bar from its template in a small world, hands the level a chosen record and
 * checks after one frame where the pointer stands and which numbers and icons appear. StageRig
 * does the wiring in order: record, level, canvas, then bar; the tests read the outcome through
 * its path helpers. The later tests give the view a record, a mark or a scene it has to refuse,
 * and expect a log message instead of a crash.
 */
#include "ui/stage/LevelStageProgressView.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/level/Level.h"
#include "frame/save/GameData.h"
#include "frame/save/ProgressService.h"
#include "frame/save/SaveLoadService.h"
#include "frame/save/SavedGameText.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/rendering/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Template.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "ui/stage/EnvironmentStageView.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;
// Indexed by a record's stage number, so the order counts: stage 1 must be the Desert view. Valid
// stages are 0 to 3.
const std::vector<std::string> StageViews = {"EnvironmentStages/Meadow", "EnvironmentStages/Desert",
                                             "EnvironmentStages/Glacier",
                                             "EnvironmentStages/Volcano"};

// Satisfies the loader that Level::Initialize takes; the empty load keeps the test's scene in
// place.
class IdleLevelLoader final : public ILevelLoader {
public:
    void LoadSavedLevel() override {}
};

// The game's stage bar on a screen canvas, in a world whose level holds a chosen record.
struct StageRig {
    // The record goes into the game data before the level is handed its shared part, so the level
    // starts from the chosen values.
    explicit StageRig(const LevelData& record, bool withLevel = true) : World({&Store, 0}) {
        Progress->SetGameData(GameData::CreateNewGameData());
        Progress->GameData()->LevelData = record;
        if (withLevel) {
            World.CreateObject("Level")->AddComponent<Level>()->Initialize(
                std::make_shared<IdleLevelLoader>(),
                ShareRecord(Progress->GameData(), &GameData::LevelData), SaveLoad);
        }
        SceneObject* ui = World.CreateObject("UI");
        ui->AddComponent<RectTransform>();
        ui->AddComponent<Canvas>();
        Bar = World.Instantiate(*Template::Load("LevelStageProgress"), ui);
    }

    // Paths are relative to the template's root object. The search result is dereferenced
    // unchecked, so the path has to exist.
    SceneObject& Child(const std::string& path) const { return *Bar->Find(path); }
    Vec3 PointerAt() const { return Child("Pointer").GetTransform().Position(); }
    // Marks count from 0 here but from 1 in the template: MarkAt(4) reads Bar/Mark5.
    Vec3 MarkAt(int mark) const {
        return Child("Bar/Mark" + std::to_string(mark + 1)).GetTransform().Position();
    }
    std::string Text(const std::string& path) const {
        return Child(path).GetComponent<TextLabel>()->Text();
    }
    std::string Picture(const std::string& path) const {
        return Child(path).GetComponent<Image>()->Sprite();
    }

    // Declaration order matters: the world gets the store's address and the save service gets the
    // store too, so the store has to be built first and destroyed last.
    MemoryKeyValueStore Store;
    mr::World World;
    std::shared_ptr<ProgressService> Progress = std::make_shared<ProgressService>();
    std::shared_ptr<SaveLoadService> SaveLoad = std::make_shared<SaveLoadService>(Progress, Store);
    SceneObject* Bar = nullptr;
};

// `played` counts finished levels of the stage, so it is also the zero-based index of the mark to
// point at.
LevelData Record(int serial, int played, int stage, int next) {
    LevelData record;
    record.LevelSerialNumber = serial;
    record.EnvironmentStageNumber = stage;
    record.LevelsPlayedInEnvironment = played;
    record.NextEnvironmentStageNumber = next;
    return record;
}

// Reads the icon from the stage's own resource, so new art needs no change here. The index is not
// checked: `stage` must lie within StageViews.
std::string IconOf(int stage) {
    return Resources::Load<EnvironmentStageView>(StageViews[static_cast<size_t>(stage)])->Icon;
}

TEST(LevelStageProgressView, ShowsThePlaceInTheStageTheNumbersAndBothStages) {
    struct Row {
        LevelData Record;
        int Mark;
        std::string First, Last;
    };
    // First is the serial less the levels played, and Last is five more, one stage's length:
    // serial 17 with 1 played gives 17 - 1 = 16 and 16 + 5 = 21.
    const std::vector<Row> rows = {
        {Record(1, 0, 0, 1), 0, "1", "6"},     // a new game
        {Record(10, 4, 1, 2), 4, "6", "11"},   // the fifth level of stage 1
        {Record(17, 1, 3, 1), 1, "16", "21"},  // the last stage, followed by a drawn one
        {Record(23, 2, 2, 0), 2, "21", "26"},  // past level 20 the numbers are serials
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("serial " + std::to_string(row.Record.LevelSerialNumber));
        StageRig rig(row.Record);
        rig.World.Frame(Frame60);
        // The pointer has to meet one mark and keep clear of the other four; marks collapsed onto
        // a single point would fail here.
        for (int mark = 0; mark < 5; ++mark) {
            const float apart = glm::length(rig.PointerAt() - rig.MarkAt(mark));
            if (mark == row.Mark) {
                EXPECT_NEAR(0.0f, apart, 1e-3f);
            } else {
                EXPECT_GT(apart, 1.0f) << "mark " << mark;
            }
        }
        EXPECT_EQ(row.First, rig.Text("CurrentStage/Number"));
        EXPECT_EQ(row.Last, rig.Text("NextStage/Number"));
        EXPECT_EQ(IconOf(row.Record.EnvironmentStageNumber), rig.Picture("CurrentStage"));
        EXPECT_EQ(IconOf(row.Record.NextEnvironmentStageNumber), rig.Picture("NextStage"));
    }
}

TEST(LevelStageProgressView, TheFourStagesHaveDifferentPictures) {
    // The set drops duplicates, so a shared icon would leave fewer than 4 entries, and the icon
    // checks above could not tell those stages apart.
    std::set<std::string> icons;
    for (int stage = 0; stage < 4; ++stage) {
        icons.insert(IconOf(stage));
    }
    EXPECT_EQ(4u, icons.size());
}

TEST(LevelStageProgressView, PointsAtTheMarkWhereThePresentScreenPutsIt) {
    // A bar that stretches with the screen: its marks move apart when the screen widens.
    StageRig rig(Record(1, 0, 0, 1));
    // Anchors at 0 and 1 with a size delta of -100 make each width its parent's less 100. The root
    // is stretched as well, since its child would otherwise follow a parent of fixed width.
    for (SceneObject* stretched : {rig.Bar, &rig.Child("Bar")}) {
        auto* layout = stretched->GetComponent<RectTransform>();
        layout->SetAnchorMin({0.0f, layout->AnchorMin().y});
        layout->SetAnchorMax({1.0f, layout->AnchorMax().y});
        layout->SetSizeDelta({-100.0f, layout->SizeDelta().y});
    }
    // Resized after the bar is built but before its first frame, so a pointer placed from
    // positions taken at creation would miss the mark.
    rig.World.Require<Screen>().SetSize({1920.0f, 1080.0f});
    rig.World.Frame(Frame60);
    EXPECT_NEAR(0.0f, glm::length(rig.PointerAt() - rig.MarkAt(0)), 1e-3f);
}

TEST(LevelStageProgressView, RefusesARecordItCannotShowAndShowsTheRest) {
    LogCapture log;
    StageRig rig(Record(8, 2, 4, 1));  // a stage number past the list
    rig.World.Frame(Frame60);
    EXPECT_TRUE(log.Contains("no EnvironmentStageView for stage 4 (4 in the list)"));
    // The pointer and the numbers need no stage view, so they still appear: mark index 2, 8 - 2 =
    // 6 and 6 + 5 = 11.
    EXPECT_NEAR(0.0f, glm::length(rig.PointerAt() - rig.MarkAt(2)), 1e-3f);
    EXPECT_EQ("6", rig.Text("CurrentStage/Number"));
    EXPECT_EQ("11", rig.Text("NextStage/Number"));
}

TEST(LevelStageProgressView, RefusesAMissingMark) {
    LogCapture log;
    // Four levels played asks for the fifth mark, the one hidden next.
    StageRig rig(Record(5, 4, 0, 1));
    rig.Child("Bar/Mark5").SetActive(false);  // only active marks count
    // Taken before the first frame, to show that a refused mark leaves the pointer where it was
    // rather than on a neighbouring mark.
    const Vec3 before = rig.PointerAt();
    rig.World.Frame(Frame60);
    EXPECT_TRUE(log.Contains("no mark for level 5 of the stage (4 marks)"));
    EXPECT_NEAR(0.0f, glm::length(rig.PointerAt() - before), 1e-3f);
}

TEST(LevelStageProgressView, RefusesASceneWithoutALevel) {
    LogCapture log;
    StageRig rig(Record(1, 0, 0, 1), false);
    rig.World.Frame(Frame60);
    EXPECT_TRUE(log.Contains("needs an initialised Level in the scene"));
}

}  // namespace
}  // namespace mr
