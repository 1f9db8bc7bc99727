/*
 * Checks how a level number picks its boss, which boss orders are refused, and what the spawner
 * builds from the chosen entry. The choice is tested as plain arithmetic first, and the later
 * spawn test then uses the same function to work out which entry it should find. The configuration
 * tests read the game's real boss order, so editing that data can fail them without any code
 * change. Tests that spawn a boss take a fresh FinisherRig for it, which supplies the spawn point,
 * cameras and level record.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "finisher/Boss.h"
#include "finisher/FinisherFightsConfiguration.h"
#include "finisher/FinisherMonsterSpawner.h"
#include "finisher/FinisherRig.h"
#include "frame/boot/GameLayers.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/resources/Resources.h"
#include "player/Player.h"
#include "player/catalogue/MonsterData.h"
#include "player/catalogue/MonstersDataBase.h"
#include "player/health/HealthDisplay.h"
#include "player/monsters/Monster.h"

namespace mr {
namespace {

// The expected rows fit the index (n / k - 1) modulo (bosses - 1) with integer division, where -1
// wraps to the end. For k = 2 and 4 bosses, level 1 gives -1 and so entry 2, levels 2 and 3 give
// 0, and level 8 gives 3, which wraps to 0. Entry 3, the last, is not reached. With a single boss
// the modulus would be zero, and entry 0 is expected for every level.
TEST(BossChoice, LevelsMoveOnEveryKLevelsOverAllEntriesButTheLast) {
    struct Case {
        int k, bosses;
        std::vector<int> entries;  // for levels 1, 2, 3, ...
    };
    const Case cases[] = {
        {2, 4, {2, 0, 0, 1, 1, 2, 2, 0}},
        {1, 3, {0, 1, 0, 1}},
        {3, 4, {2, 2, 0, 0, 0, 1, 1, 1, 2, 2, 2, 0}},
        {2, 2, {0, 0, 0, 0, 0}},
        {1, 1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<int> chosen;
        // Level numbers start at 1, so the row's first entry belongs to n = 1.
        for (int n = 1; n <= static_cast<int>(c.entries.size()); ++n) {
            chosen.push_back(FinisherMonsterSpawner::BossIndex(n, c.k, c.bosses));
        }
        EXPECT_EQ(chosen, c.entries) << "k = " << c.k << ", bosses = " << c.bosses;
    }
}

TEST(FinisherFightsConfiguration, RefusesABadBossOrder) {
    // Turns the outcome into text so that refusals and acceptance compare the same way. An
    // exception of another type is not caught here and fails the test.
    auto messageOf = [](const FinisherFightsConfiguration& configuration) -> std::string {
        try {
            configuration.Validate();
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "(nothing thrown)";
    };
    // Only the template is filled in. MonsterID keeps its default, and Validate still accepts the
    // entry in the last check below.
    BossData boss;
    boss.Boss = Template::Load("Bosses/StormHoundBoss");
    EXPECT_EQ(messageOf(FinisherFightsConfiguration(0, {boss})),
              "FinisherFightsConfiguration \"(made in code)\": LevelsPerMonster must be at least "
              "1, got 0");
    EXPECT_EQ(messageOf(FinisherFightsConfiguration(2, {})),
              "FinisherFightsConfiguration \"(made in code)\": MonstersOrder must hold at least "
              "one boss");
    // The index in the message counts from 0, so the second entry is reported as [1].
    EXPECT_EQ(messageOf(FinisherFightsConfiguration(2, {boss, BossData{}})),
              "FinisherFightsConfiguration \"(made in code)\": MonstersOrder[1] has no Boss "
              "template");
    EXPECT_EQ(messageOf(FinisherFightsConfiguration(1, {boss})), "(nothing thrown)");
}

// A won boss's monster reaches the player through the gates, which hand out first forms: every
// boss names the first form of a chain the runner's rig holds, so a gate offering it works.
TEST(FinisherFightsConfiguration, TheGameBossesNameFirstFormsTheGatesCanOffer) {
    World world{GameWorldOptions(nullptr, 0)};
    SceneObject* rig = world.Instantiate(*Template::Load("PlayerRunner"));
    const Player* player = rig->GetComponent<Player>();
    // Type names are the common key here: the rig's bodies and the catalogue's monsters are
    // separate objects, so comparing pointers would not match them.
    std::set<std::string> firstForms;
    for (const ObjectRef<Monster>& body : player->MonstersFirstEvolution()) {
        firstForms.insert(std::string(body.Get()->TypeName()));
    }
    const auto catalogue = MonstersDataBase::Load();
    for (const BossData& entry : FinisherFightsConfiguration::Load()->MonstersOrder()) {
        const Monster* monster = entry.MonsterData(*catalogue).Monster();
        EXPECT_EQ(firstForms.count(std::string(monster->TypeName())), 1u)
            << entry.Boss->Name() << " names " << monster->TypeName();
    }
}

// Every boss of the game's order spawns, and its monster is a catalogue entry; some of them
// are not start monsters, so beating them has something to offer.
TEST(FinisherFightsConfiguration, TheGameBossesAreCatalogueMonsters) {
    const auto configuration = FinisherFightsConfiguration::Load();
    const auto catalogue = MonstersDataBase::Load();
    int offered = 0;
    for (const BossData& entry : configuration->MonstersOrder()) {
        const MonsterData& monster = entry.MonsterData(*catalogue);
        offered += monster.IsStartMonster() ? 0 : 1;
        // A new rig for each entry keeps one boss's spawn from affecting the next.
        test::FinisherRig rig;
        Boss& boss = rig.Spawner->SpawnMonster(*entry.Boss, 50);
        EXPECT_NE(boss.HitEffect(), nullptr) << entry.Boss->Name();
        EXPECT_NE(boss.GetComponentInChildren<HealthDisplay>(), nullptr) << entry.Boss->Name();
    }
    EXPECT_GT(offered, 0);
}

TEST(FinisherMonsterSpawner, SpawnsTheLevelsBossUnderTheSpawnPoint) {
    const auto configuration = FinisherFightsConfiguration::Load();
    for (int serial : {1, 2, 4}) {
        test::FinisherRig rig(serial);
        rig.Spawner->Spawn(rig.Record(), 60);
        // Levels are numbered from 1 but BossIndex returns a position from 0, so its result
        // indexes MonstersOrder directly.
        const size_t entry = static_cast<size_t>(FinisherMonsterSpawner::BossIndex(
            serial, configuration->LevelsPerMonster(),
            static_cast<int>(configuration->MonstersOrder().size())));
        const BossData& expected = configuration->MonstersOrder()[entry];
        ASSERT_NE(rig.Spawner->BossData(), nullptr);
        EXPECT_EQ(rig.Spawner->BossData()->MonsterID, expected.MonsterID) << serial;

        Boss* boss = rig.Spawner->Boss();
        ASSERT_NE(boss, nullptr);
        // The spawned object carries the bare name, while the template's name includes its folder.
        EXPECT_EQ("Bosses/" + boss->GetObject().Name(), expected.Boss->Name());
        SceneObject* spawnPoint = rig.Finisher->Find("SpawnPoint");
        EXPECT_EQ(boss->GetObject().Parent(), spawnPoint);
        // The template's own pose (turned round to face the runner) relative to the point.
        EXPECT_NEAR(glm::distance(boss->GetTransform().Position(), Vec3(2, 0, 40)), 0.0f, 1e-4f);
        // The point's quarter turn would face the boss along +X; the template's own half turn on
        // top of it gives -X.
        EXPECT_NEAR(glm::dot(boss->GetTransform().Forward(), Vec3(-1, 0, 0)), 1.0f, 1e-4f);

        ASSERT_NE(boss->Health(), nullptr);
        EXPECT_EQ(boss->Health()->CurrentValue(), 60);
        auto* display = boss->GetComponentInChildren<HealthDisplay>();
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->Health(), boss->Health());
        EXPECT_EQ(display->Camera(), rig.World.FindObject("MainCamera"));
        auto* camera = rig.Finisher->Find("FollowCamera")->GetComponent<VirtualCamera>();
        // The camera follows the object behind the boss's Position(), which must be a different
        // one from the boss's root.
        EXPECT_EQ(camera->Follow(), &boss->Position().GetObject());
        EXPECT_NE(camera->Follow(), &boss->GetObject());
    }
}

TEST(FinisherMonsterSpawner, RefusesABossWithoutAnAttack) {
    test::FinisherRig rig;
    // A Boss component with no children, so the search for an AnimationHit finds nothing.
    const Template noAttack("Bosses/NoAttack", "", Json::parse(R"({
        "name": "NoAttack", "components": [{"type": "Boss"}]})"));
    LogCapture log;
    EXPECT_THROW(rig.Spawner->SpawnMonster(noAttack, 10), std::logic_error);
    EXPECT_TRUE(log.Contains("has no AnimationHit among its children"));
    EXPECT_EQ(rig.Spawner->Boss(), nullptr);
    // The refused copy must be gone from the spawn point once a frame has run; the test does not
    // require it to vanish at the throw itself.
    rig.World.Frame(1.0f / 60.0f);
    EXPECT_TRUE(rig.Finisher->Find("SpawnPoint")->GetTransform().Children().empty());
}

}  // namespace
}  // namespace mr
