#include <gtest/gtest.h>

#include <memory>

#include "finisher/FinisherRig.h"
#include "finisher/MonsterUnlock.h"
#include "player/catalogue/MonstersDataBase.h"
#include "player/catalogue/MonstersSaveSystem.h"

namespace mr {
namespace {

// The game's boss order takes its third entry on levels 1, 6 and 7: the Cinder Husk boss,
// whose monster (catalogue ID 37) is not a start monster.
constexpr int CinderHuskId = 37;  // the first form of its chain

struct UnlockRig : test::FinisherRig {
    explicit UnlockRig(int serial)
        : FinisherRig(serial, Json::parse(R"({"name": "Unlock", "components": [
              {"type": "MonsterUnlock", "_finisherMonsterSpawner": "."}]})")) {
        Unlock = Finisher->Find("Unlock")->GetComponent<MonsterUnlock>();
    }
    std::shared_ptr<MonstersDataBase> Catalogue = MonstersDataBase::Load();
    MonsterUnlock* Unlock = nullptr;
};

TEST(MonsterUnlock, OffersTheBossMonsterOnlyWhenItIsNotOwned) {
    struct Case {
        bool owned;
        bool spawnedFirst;  // the spawner chose its boss before the first frame
    };
    for (const Case c : {Case{false, true}, Case{false, false}, Case{true, true}}) {
        UnlockRig rig(7);
        if (c.owned) {
            auto record =
                MonstersSaveSystem::Load(rig.Store, rig.Catalogue, rig.Level->LevelData());
            record.Add(CinderHuskId);
            record.Save();
        }
        if (c.spawnedFirst) {
            rig.Spawner->Spawn(rig.Record(), 100);
        }
        rig.World.Frame(1.0f / 60.0f);
        EXPECT_EQ(rig.Unlock->UnlockingMonster(),
                  c.owned ? nullptr : &rig.Catalogue->GetMonster(CinderHuskId))
            << "owned " << c.owned << ", spawned first " << c.spawnedFirst;
    }
}

// Won at level 7: the victory screen has already moved the level on, so the monster is
// unlocked at level 8, and the record is saved at once.
TEST(MonsterUnlock, UnlockSavesTheMonsterAtTheLevelOfThatMoment) {
    UnlockRig rig(7);
    rig.Spawner->Spawn(rig.Record(), 100);
    rig.World.Frame(1.0f / 60.0f);
    Monster* offered = rig.Unlock->UnlockingMonster();
    ASSERT_NE(offered, nullptr);

    rig.Level->SaveNextLevel();
    rig.Unlock->Unlock(offered);

    const auto stored = MonstersSaveSystem::Load(rig.Store, rig.Catalogue, rig.Level->LevelData());
    ASSERT_TRUE(stored.Contains(CinderHuskId));
    EXPECT_EQ(stored.Unlocked().back().ID(), CinderHuskId);
    EXPECT_EQ(stored.Unlocked().back().UnlockLevel(), 8);
    EXPECT_EQ(rig.Unlock->UnlockingMonster(), offered);  // the offer is never cleared
}

}  // namespace
}  // namespace mr
