/*
 * Loads the game's level scene from the data folder and checks the player found in it. The fixture
 * fills a store, loads the scene into a world built on that store and keeps the first active
 * player, which each test checks for null before using it. One test reads the player's health and
 * money, the other follows the linked monster bodies from each first evolution to the end of its
 * chain. No frame is run, so both see the state right after loading.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "platform/core/World.h"
#include "platform/resources/DataFolder.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "player/Player.h"
#include "player/health/UpgradeableStartHealth.h"
#include "player/monsters/Evolution.h"
#include "player/monsters/Monster.h"

namespace mr {
namespace {

// The game's level scene as the data folder holds it, loaded on a store with some money.
class LevelPlayerDataTest : public ::testing::Test {
protected:
    LevelPlayerDataTest() {
        // Written before the scene loads, because the player's money takes its starting value from
        // the store during loading.
        store.SetInt("PlayerMoney", 37);
        world.LoadSceneFileNow((DataFolder::Get() / "scenes" / "Level.json").string());
        player = world.FindFirstActive<Player>();
    }
    // Declared before the world, which is given its address: members are destroyed in reverse
    // order, so the store outlives the world.
    MemoryKeyValueStore store;
    World world{{&store, 0}};
    Player* player = nullptr;
};

TEST_F(LevelPlayerDataTest, TheBootstrapperHandsThePlayerUpgradedHealthAndStoredMoney) {
    ASSERT_NE(nullptr, player);
    EXPECT_NE(nullptr, dynamic_cast<UpgradeableStartHealth*>(&player->Health()));
    ASSERT_NE(nullptr, player->Money());
    EXPECT_EQ(37, player->Money()->Value());
    EXPECT_EQ(0, player->Money()->Delta());
}

TEST_F(LevelPlayerDataTest, EveryChainRunsSmallMiddleBigWithRisingHealthBands) {
    ASSERT_NE(nullptr, player);
    Monster* start = player->StartMonster();
    ASSERT_NE(nullptr, start);
    EXPECT_EQ("Boy", std::string(start->TypeName()));
    EXPECT_EQ(start, player->CurrentMonster());
    // Starts with the start form, so a chain body of that kind counts as a duplicate too: 1 start
    // form + 14 chains x 3 bodies = the 43 kinds expected at the end.
    std::set<std::string> kinds{std::string(start->TypeName())};
    ASSERT_EQ(14u, player->MonstersFirstEvolution().size());
    for (const ObjectRef<Monster>& first : player->MonstersFirstEvolution()) {
        Monster* body = first.Get();
        ASSERT_NE(nullptr, body);
        EXPECT_EQ(start, body->BackMonster()) << body->TypeName();
        int chainLength = 0;
        for (Monster* m = body; m != nullptr; m = m->NextMonster(), ++chainLength) {
            SCOPED_TRACE(std::string(m->TypeName()));
            EXPECT_TRUE(kinds.insert(std::string(m->TypeName())).second) << "kind used twice";
            EXPECT_EQ(&player->GetObject(), m->GetObject().Parent());
            EXPECT_FALSE(m->GetObject().ActiveSelf());
            const Evolution& e = m->RequiredEvolution();
            EXPECT_GT(e.HealthBand(), 0);
            EXPECT_LT(e.MinScale(), e.MaxScale());
            EXPECT_LE(e.MinTrackedOffsetY(), e.MaxTrackedOffsetY());
            if (Monster* next = m->NextMonster()) {
                EXPECT_EQ(m, next->BackMonster());
                const Evolution& n = next->RequiredEvolution();
                // Evolving forward lands inside the next band, above its back threshold.
                EXPECT_GT(e.CountHealthToNextEvolution(), n.CountHealthToBackEvolution());
                EXPECT_LT(e.CountHealthToNextEvolution(), n.CountHealthToNextEvolution());
                EXPECT_GT(n.MoveSpeed(), e.MoveSpeed());
            }
        }
        EXPECT_EQ(3, chainLength) << body->TypeName();
    }
    EXPECT_EQ(43u, kinds.size());
}

}  // namespace
}  // namespace mr
