#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/resources/DataFolder.h"
#include "platform/scene/Template.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "player/Player.h"
#include "player/figure/FigureRecipe.h"
#include "player/figure/MonsterFigure.h"
#include "player/monsters/Monster.h"

namespace mr {
namespace {

// Every body of the player's rig is drawn as a figure: each family its own recipe, its
// chain's forms 0, 1, 2 in order, the start form a recipe of its own.
TEST(FigureData, EveryRigBodyHasItsFamilysFigureInItsChainsForm) {
    MemoryKeyValueStore store;
    World world{{&store, 0}};
    world.LoadSceneFileNow((DataFolder::Get() / "scenes" / "Level.json").string());
    Player* player = world.FindFirstActive<Player>();
    ASSERT_NE(nullptr, player);
    auto* start = player->StartMonster()->GetComponent<MonsterFigure>();
    ASSERT_NE(nullptr, start);
    ASSERT_NE(nullptr, start->Recipe());
    std::set<const FigureRecipe*> recipes{start->Recipe()};
    for (const ObjectRef<Monster>& first : player->MonstersFirstEvolution()) {
        const FigureRecipe* family = nullptr;
        int form = 0;
        for (Monster* m = first.Get(); m != nullptr; m = m->NextMonster(), ++form) {
            SCOPED_TRACE(std::string(m->TypeName()));
            auto* figure = m->GetComponent<MonsterFigure>();
            ASSERT_NE(nullptr, figure);
            ASSERT_NE(nullptr, figure->Recipe());
            EXPECT_EQ(form, figure->Form());
            if (family == nullptr) {
                family = figure->Recipe();
                EXPECT_TRUE(recipes.insert(family).second) << "recipe shared by two families";
            }
            EXPECT_EQ(family, figure->Recipe());
        }
        EXPECT_EQ(3, form);
    }
    EXPECT_EQ(15u, recipes.size());
}

// Every display model builds a figure, and each later form of a family (the evolutions,
// then the boss) brings shapes of its own, so a bigger form always shows more.
TEST(FigureData, EveryModelBuildsAFigureThatGainsDetailWithEachForm) {
    World world;
    const auto folder = DataFolder::Get() / "templates" / "MonsterModels";
    int models = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = "MonsterModels/" + entry.path().stem().string();
        SCOPED_TRACE(name);
        SceneObject* model = world.Instantiate(*Template::Load(name));
        auto* figure = model->GetComponent<MonsterFigure>();
        ASSERT_NE(nullptr, figure);
        ASSERT_NE(nullptr, figure->Recipe());
        ASSERT_NE(nullptr, figure->Figure());
        EXPECT_FALSE(figure->Figure()->GetTransform().Children().empty());
        const int lastForm = name == "MonsterModels/Runner" ? 0 : 3;
        for (int form = 1; form <= lastForm; ++form) {
            bool added = false;
            for (const FigurePart& part : figure->Recipe()->Parts) {
                added = added || part.FromForm == form;
            }
            EXPECT_TRUE(added) << "form " << form << " adds nothing";
        }
        ++models;
    }
    EXPECT_EQ(15, models);
}

// A boss is the meaner boss form of its family's figure, moved by the animator of the boss's
// body (a sibling of the model, not above it).
TEST(FigureData, EveryBossIsItsFamilysBossFormMovedByItsBodysAnimator) {
    World world;
    for (const char* boss :
         {"Bosses/CinderHuskBoss", "Bosses/ClockworkBruteBoss", "Bosses/StormHoundBoss"}) {
        SCOPED_TRACE(boss);
        SceneObject* root = world.Instantiate(*Template::Load(boss));
        auto* figure = root->GetComponentInChildren<MonsterFigure>();
        ASSERT_NE(nullptr, figure);
        EXPECT_EQ(3, figure->Form());
        ASSERT_NE(nullptr, figure->DrivingAnimator());
        EXPECT_EQ("Body", figure->DrivingAnimator()->GetObject().Name());
    }
}

}  // namespace
}  // namespace mr
