/*
 * Checks monster catalogue lookups, lifetime and error messages on a seven-entry catalogue built
 * in code, then walks the game's own catalogue entry by entry. Monsters and entries are matched by
 * identity, so the tests compare addresses and use look-alikes that must be refused. Loading and
 * reading are separate steps: a bad entry is reported when the data is first asked for, and a
 * missing asset gives an empty catalogue instead of an error.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/Probes.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/Template.h"
#include "player/catalogue/CatalogueScenes.h"
#include "player/monsters/MonsterKinds.h"
#include "player/monsters/MonsterView.h"

namespace mr {
namespace {

using test::MessageOf;

TEST(MonstersDataBase, LooksUpTheFirstEntryByIdOrMonster) {
    auto catalogue = test::SmallCatalogue();
    const auto& data = catalogue->Data();
    ASSERT_EQ(data.size(), 7u);
    Monster& tar = catalogue->GetMonster(2);
    EXPECT_EQ(typeid(tar), typeid(StormHoundSmall)) << "the first entry with ID 2";
    EXPECT_EQ(tar.GetObject().Name(), "Tar");
    // Looking up by monster must return the catalogue's own entry, hence the address comparison
    // with data[1].
    EXPECT_EQ(&catalogue->GetMonsterData(&tar), &data[1]);
    // The second entry with ID 2 cannot be reached by number, yet its monster still leads back to
    // that ID.
    EXPECT_EQ(catalogue->GetID(data[2].Monster()), 2);
    EXPECT_EQ(catalogue->GetMonster(8).GetObject().Name(), "Elder");

    EXPECT_TRUE(catalogue->Contains(3));
    EXPECT_FALSE(catalogue->Contains(4));
    EXPECT_TRUE(catalogue->Contains(data[6]));
    EXPECT_TRUE(catalogue->Contains(data[0].Monster()));
    // The cast selects the overload that takes a monster; a null one is simply not contained.
    EXPECT_FALSE(catalogue->Contains(static_cast<const Monster*>(nullptr)));
    // An entry that is not the catalogue's own, even with the same values, is not contained.
    const MonsterData copy = data[0];
    EXPECT_FALSE(catalogue->Contains(copy));

    // A monster of the same kind elsewhere is not a catalogue monster.
    World world;
    auto* stranger = world.CreateObject("Stranger")->AddComponent<AhrimanSmall>();
    EXPECT_FALSE(catalogue->Contains(stranger));
    EXPECT_EQ(MessageOf([&] { catalogue->GetMonster(4); }), "Invalid ID: 4");
    // The two lookups by monster word their errors differently: this one adds the kind in
    // brackets, GetID gives the name alone.
    EXPECT_EQ(MessageOf([&] { catalogue->GetMonsterData(stranger); }),
              "Invalid Monster: Stranger (AhrimanSmall)");
    EXPECT_EQ(MessageOf([&] { catalogue->GetMonsterData(nullptr); }), "Invalid Monster: ");
    EXPECT_EQ(MessageOf([&] { catalogue->GetID(stranger); }), "Invalid Monster: Stranger");
}

TEST(MonstersDataBase, ItsMonstersNeverRunAndEndWithIt) {
    auto catalogue = test::SmallCatalogue();
    // The reference does not keep the monster alive: it tests false once the catalogue that owns
    // the monster is gone.
    ObjectRef<Monster> kept = &catalogue->GetMonster(1);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(kept->IsActiveAndEnabled()) << "a template is never run";
    catalogue.reset();
    EXPECT_FALSE(kept) << "no monster outlives its catalogue";
}

TEST(MonstersDataBase, RefusesAnEntryWhoseTemplateHasNoMonster) {
    MonstersDataBase catalogue(
        {{test::MonsterTemplate("AhrimanSmall", "Horn"), 1, true},
         {std::make_shared<Template>("Props/Rock", "", Json{{"name", "Rock"}}), 4, false}});
    // Construction above accepts the bad entry; the check comes with Data(). Entries are counted
    // from 0, so the rock, second in the list, is entry 1.
    EXPECT_EQ(MessageOf([&] { catalogue.Data(); }),
              "MonstersDataBase entry 1 (ID 4): template \"Props/Rock\" has no Monster on its "
              "root");
}

TEST(MonstersDataBase, AMissingAssetGivesAnEmptyCatalogue) {
    test::TempDataFolder data;
    auto catalogue = MonstersDataBase::Load();
    EXPECT_TRUE(catalogue->Data().empty());
    EXPECT_FALSE(catalogue->Contains(1));
}

// The game's catalogue: every monster kind once, each with its own ID and a view with a
// display name and a display model, and start monsters for the first gates.
TEST(MonstersDataBase, TheGameCatalogueListsEveryKindWithAView) {
    auto catalogue = MonstersDataBase::Load();
    EXPECT_EQ(catalogue, MonstersDataBase::Load()) << "one shared catalogue per run";
    World world;  // where the display models are tried out
    // Sets drop repeats: if two of the 43 entries shared an ID, ids would hold 42 while Data()
    // still held 43.
    std::set<std::string> kinds;
    std::set<int> ids;
    int startMonsters = 0;
    for (const MonsterData& entry : catalogue->Data()) {
        const Monster* monster = entry.Monster();
        // Must stop the test here on null, since the trace line below already reads the monster.
        ASSERT_NE(monster, nullptr);
        SCOPED_TRACE(std::string(monster->TypeName()));
        kinds.insert(std::string(monster->TypeName()));
        ids.insert(entry.ID());
        startMonsters += entry.IsStartMonster();
        ASSERT_NE(monster->View, nullptr);
        EXPECT_FALSE(monster->View->Name.empty());
        ASSERT_NE(monster->View->MonsterModel, nullptr);
        EXPECT_NO_THROW(world.Instantiate(*monster->View->MonsterModel));
    }
    EXPECT_EQ(catalogue->Data().size(), 43u);
    EXPECT_EQ(kinds.size(), 43u) << "43 monster kinds, each once";
    EXPECT_EQ(ids.size(), 43u) << "IDs are unique";
    EXPECT_GE(startMonsters, 3) << "enough owned monsters for a group of three gates";
}

}  // namespace
}  // namespace mr
