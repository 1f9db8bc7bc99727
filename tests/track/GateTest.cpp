/*
 * Checks how a group of gates is filled with monsters, how it hides once a gate is passed, and how
 * a gate changes the player. The creator takes a record of unlocked monsters, each with the level
 * of its unlock, and hands the most recent to its gates in order. Passing a gate raises its event,
 * which the group's animator answers with the hide state. The filling and hiding tests need no
 * player and raise the event by hand; the last test uses real contact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/boot/GameLayers.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Template.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerRig.h"
#include "player/catalogue/CatalogueScenes.h"
#include "player/monsters/MonsterView.h"
#include "track/gates/Gate.h"
#include "track/gates/GatesCreator.h"

namespace mr {
namespace {

// Builds a template in memory with one component of the given kind, so a catalogue can be written
// inline. All of them share one view.
std::shared_ptr<const Template> ShownMonster(const std::string& kind, const std::string& name) {
    return std::make_shared<Template>(
        "Monsters/" + name, "",
        Json{{"name", name},
             {"components",
              Json::array({Json{{"type", kind}, {"View", "MonsterViews/BoneWalker"}}})}});
}

// The game's group of two gates, grown to `gates` gates, and an ownership record of its own.
struct GateGroupScene {
    // Counts from 2 because the group template already holds two gates: 4 adds two more, and 2
    // adds none.
    explicit GateGroupScene(int gates) {
        for (int i = 2; i < gates; ++i) {
            world.Instantiate(*Template::Load("Gate"), group);
        }
    }
    // Unlocks `id` at level serial `level`.
    void Unlock(MonstersSaveSystem& record, int id, int level) {
        // The level has to be set first: Add takes only the ID, and the unlock is dated by the
        // level current at that time.
        ownership.level->LevelSerialNumber = level;
        record.Add(id);
    }
    std::vector<int> GateIds() const {
        std::vector<int> ids;
        for (const ObjectRef<Gate>& gate : creator->Gates()) {
            Monster* monster = gate->GetMonster();
            // 0 marks an empty gate; the catalogues in these tests number from 1.
            ids.push_back(monster ? ownership.catalogue->GetID(monster) : 0);
        }
        return ids;
    }

    // Members are initialised in this order, and the group and creator below are made from the
    // world, so it has to stay first.
    World world{GameWorldOptions(nullptr, 0)};
    test::Ownership ownership{1};
    SceneObject* group = world.Instantiate(*Template::Load("GateGroup"));
    GatesCreator* creator = group->GetComponent<GatesCreator>();
};

TEST(GatesCreator, GivesTheMostRecentUnlocksFirstKeepingListOrderOnTies) {
    GateGroupScene s(3);
    s.ownership.catalogue = std::make_shared<MonstersDataBase>(std::vector<MonsterData>{
        {ShownMonster("AhrimanSmall", "Horn"), 1, true},
        {ShownMonster("StormHoundSmall", "Tar"), 2, false},
        {ShownMonster("PampkSmall", "Gourd"), 3, false},
        {ShownMonster("WyvernSmall", "Drake"), 5, false},
    });
    MonstersSaveSystem record = s.ownership.Load();  // ID 1 at level 1
    s.Unlock(record, 2, 5);
    s.Unlock(record, 5, 5);
    s.Unlock(record, 3, 9);
    // Far longer than the levels used here (1 to 9), so no unlock lapses and only the order and
    // the number of gates decide.
    test::SetFields(*s.creator, {{"_monsterUnlockLevelsDuration", 100}});
    s.creator->Fill(std::move(record));
    // ID 3 from level 9 leads. IDs 2 and 5 tie at level 5, and 5, added later, stands first. ID 1
    // from level 1 finds no gate left.
    EXPECT_EQ(s.GateIds(), (std::vector<int>{3, 5, 2}));
    const Gate& first = *s.creator->Gates()[0];
    EXPECT_EQ(first.GetObject().Find("Frame/Sign/Name")->GetComponent<TextLabel>()->Text(),
              first.GetMonster()->View->Name);
    // Exactly one model stands under the root after filling.
    EXPECT_EQ(first.GetObject().Find("Frame/ModelRoot")->GetTransform().Children().size(), 1u);
}

TEST(GatesCreator, LeavesGatesBeyondTheUnlockedMonstersEmpty) {
    GateGroupScene s(4);
    s.ownership.catalogue = std::make_shared<MonstersDataBase>(std::vector<MonsterData>{
        {ShownMonster("AhrimanSmall", "Horn"), 1, true},
        {ShownMonster("StormHoundSmall", "Tar"), 2, true},
        {ShownMonster("PampkSmall", "Gourd"), 3, false},
    });
    MonstersSaveSystem record = s.ownership.Load();
    // Unlocked at 6 with 3 levels to stay: gone at level 10.
    s.Unlock(record, 3, 6);
    s.ownership.level->LevelSerialNumber = 10;
    test::SetFields(*s.creator, {{"_monsterUnlockLevelsDuration", 3}});
    s.creator->Fill(std::move(record));
    // IDs 1 and 2 are marked true in the catalogue and still fill gates at level 10, though
    // neither was added here; only the added ID 3 has lapsed.
    EXPECT_EQ(s.GateIds(), (std::vector<int>{2, 1, 0, 0}));
}

TEST(GatesAnimator, PassingAnyGateHidesTheGroup) {
    GateGroupScene s(2);
    Animator* animator = s.group->GetComponent<Animator>();
    const std::vector<Gate*> gates = s.group->GetComponentsInChildren<Gate>();
    ASSERT_EQ(gates.size(), 2u);
    ASSERT_FALSE(animator->GetBool("Hide"));
    // Uses the second gate, so listening to the first alone would not pass. The parameter is set
    // at once, with no frame run.
    gates[1]->Entered.Raise();
    EXPECT_TRUE(animator->GetBool("Hide"));
}

// The hide state plays the group's hide clip: the gates shrink away within the state's time.
TEST(GatesAnimator, TheHiddenGroupShrinksOffTheRoad) {
    GateGroupScene s(2);
    s.creator->SetEnabled(false);  // no level to fill the gates from: they stay empty
    SceneObject* group = s.group;
    const std::vector<Gate*> gates = group->GetComponentsInChildren<Gate>();
    ASSERT_EQ(gates.size(), 2u);
    // Half a second at rest first, to show that the group keeps its full size until a gate is
    // passed.
    for (int frame = 0; frame < 30; ++frame) {
        s.world.Frame(test::Frame60);
    }
    EXPECT_EQ(group->GetTransform().LocalScale(), Vec3(1.0f));
    gates[0]->Entered.Raise();
    for (int frame = 0; frame < 40; ++frame) {
        s.world.Frame(test::Frame60);
    }
    EXPECT_LT(group->GetTransform().LocalScale().x, 0.05f);
    // The scale includes the parents', so the gate that nobody entered must shrink along with its
    // group.
    EXPECT_LT(gates[1]->GetTransform().LossyScale().y, 0.05f);
}

TEST(Gate, ThePlayerPassingBecomesTheGatesKindEveryTime) {
    test::PlayerRig rig(15);
    rig.world.GetTime().SetFixedDeltaTime(test::Frame60);
    rig.runner->AddComponent<SphereCollider>()->SetRadius(0.5f);
    // A body volume is not the player: it passes nothing.
    rig.boy->GetObject().AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto catalogue = std::make_shared<MonstersDataBase>(
        std::vector<MonsterData>{{ShownMonster("AhrimanSmall", "Horn"), 1, true}});
    SceneObject* object = rig.world.Instantiate(*Template::Load("Gate"));
    const Vec3 away(40.0f, 0.0f, 40.0f);
    object->GetTransform().SetPosition(away);
    Gate* gate = object->GetComponent<Gate>();
    int entered = 0;
    auto subscription = gate->Entered.Connect([&] { ++entered; });
    rig.Frame();

    // Empty: nothing happens.
    object->GetTransform().SetPosition(rig.runner->GetTransform().Position());
    rig.Frame(2);
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(rig.player->CurrentMonster(), rig.boy);

    // Moves the empty gate off the player before it gets a monster, so that the next placement is
    // a fresh entry.
    object->GetTransform().SetPosition(away);
    rig.Frame(2);
    gate->Initialize(catalogue->GetMonster(1));
    for (int pass = 1; pass <= 2; ++pass) {
        object->GetTransform().SetPosition(rig.runner->GetTransform().Position());
        rig.Frame(2);
        EXPECT_EQ(entered, pass);
        // The player turns into the rig's own body of the gate's kind. On the second pass it
        // already has that kind, and the gate must still raise its event.
        EXPECT_EQ(rig.player->CurrentMonster(), rig.small);
        object->GetTransform().SetPosition(away);
        rig.Frame(2);
    }
}

}  // namespace
}  // namespace mr
