/*
 * Follows the record of owned monsters through creation, storing, reloading, changes, queries and
 * recovery from damaged data. Each test builds an Ownership, whose Load joins one in-memory store,
 * a catalogue and the level record, so a second Load plays the part of a later run. Load writes to
 * the store when it has to create a record from the start monsters; after that, changes stay in
 * the record at hand until Save. Unlock levels are taken from the level's serial number at the
 * moment of Add, which is why tests move that number between calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/serialization/JsonFloat.h"
#include "player/catalogue/CatalogueScenes.h"
#include "player/monsters/MonsterKinds.h"

namespace mr {
namespace {

using Ids = std::vector<int>;

using test::MessageOf;

TEST(MonstersSaveSystem, ANewRecordOwnsTheStartMonstersAndIsSavedAtOnce) {
    test::Ownership o(1);
    MonstersSaveSystem record = o.Load();
    EXPECT_EQ(o.Ids(record.Unlocked()), (Ids{1, 3}));
    // The entry points at the catalogue's own monster, not at a copy of it.
    EXPECT_EQ(record.Unlocked()[1].Monster(), &o.catalogue->GetMonster(3));
    ASSERT_TRUE(o.store.HasKey("MonstersSaveSystem"));
    // Both sides are parsed, so spacing in the stored text does not matter. The unlock level is 1
    // because the serial number was 1 when the record was made.
    EXPECT_EQ(Json::parse(o.store.GetString("MonstersSaveSystem")), Json::parse(R"({"_unlocked": [
                  {"<Monster>k__BackingField": "Horn", "<UnlockLevel>k__BackingField": 1,
                   "<ID>k__BackingField": 1},
                  {"<Monster>k__BackingField": "Gourd", "<UnlockLevel>k__BackingField": 1,
                   "<ID>k__BackingField": 3}],
                 "_dataBase": ""})"));
}

TEST(MonstersSaveSystem, AStoredRecordIsReadBackThroughItsIds) {
    test::Ownership o(4);
    {
        // The first run: the start monsters and ID 8 are all unlocked at serial number 4.
        MonstersSaveSystem record = o.Load();
        record.Add(8);
        record.Save();
    }
    // The next run: a new catalogue, whose monsters are other objects, and an entry of an ID
    // the catalogue no longer has.
    Json stored = Json::parse(o.store.GetString("MonstersSaveSystem"));
    // ID 40 is in no catalogue entry. Reading must drop this one entry and keep the others,
    // instead of treating the whole record as damaged.
    stored["_unlocked"].push_back({{"<Monster>k__BackingField", "Gone"},
                                   {"<UnlockLevel>k__BackingField", 2},
                                   {"<ID>k__BackingField", 40}});
    o.store.SetString("MonstersSaveSystem", stored.dump());
    // Must be replaced before Load: the monsters now have new addresses, so the stored IDs are the
    // only way back to them.
    o.catalogue = test::SmallCatalogue();
    MonstersSaveSystem again = o.Load();
    EXPECT_EQ(o.Ids(again.Unlocked()), (Ids{1, 3, 8}));
    EXPECT_EQ(again.Unlocked()[2].UnlockLevel(), 4);
    EXPECT_EQ(&again.GetMonster(8), &o.catalogue->GetMonster(8));
    EXPECT_TRUE(again.Contains(&o.catalogue->GetMonster(1)));
}

TEST(MonstersSaveSystem, AddsOnlyCatalogueMonstersNotOwnedAndNeverSaves) {
    test::Ownership o(7);
    MonstersSaveSystem record = o.Load();
    // Taken after Load has stored the new record, so the last check of the test can show that no
    // Add or Remove wrote anything.
    const std::string saved = o.store.GetString("MonstersSaveSystem");
    World world;
    auto* stranger = world.CreateObject("Stranger")->AddComponent<WyvernSmall>();

    // None of these five calls may throw or change the list; unlike the lookups, Add and Remove
    // ignore what they cannot use.
    record.Add(4);         // not in the catalogue
    record.Add(1);         // owned already
    record.Add(stranger);  // same kind, not the catalogue's monster
    record.Add(nullptr);
    record.Remove(5);  // not owned
    EXPECT_EQ(o.Ids(record.Unlocked()), (Ids{1, 3}));

    // The record shares the level data and reads it at each Add, so the next unlocks get 8, not
    // the 7 that held at Load.
    o.level->LevelSerialNumber = 8;  // the victory screen has moved the level on
    record.Add(&o.catalogue->GetMonster(5));
    record.Add(2);
    EXPECT_EQ(o.Ids(record.Unlocked()), (Ids{1, 3, 5, 2}));
    EXPECT_EQ(record.Unlocked()[2].UnlockLevel(), 8);
    EXPECT_EQ(record.Unlocked()[3].Monster(), &o.catalogue->GetMonster(2));
    // Removal by monster and by ID both close the gap and keep the order: 1, 3, 5, 2 becomes 1, 5,
    // 2 and then 5, 2.
    record.Remove(&o.catalogue->GetMonster(3));
    record.Remove(1);
    EXPECT_EQ(o.Ids(record.Unlocked()), (Ids{5, 2}));
    EXPECT_EQ(o.store.GetString("MonstersSaveSystem"), saved);
}

TEST(MonstersSaveSystem, LookUpsOfMonstersNotOwnedSayWhy) {
    test::Ownership o;
    MonstersSaveSystem record = o.Load();
    World world;
    auto* stranger = world.CreateObject("Stranger")->AddComponent<AhrimanSmall>();
    // ID 5 is in the catalogue but is no start monster, so a new record does not own it.
    Monster& notOwned = o.catalogue->GetMonster(5);

    EXPECT_EQ(record.GetMonster(3).GetObject().Name(), "Gourd");
    EXPECT_EQ(record.GetID(&o.catalogue->GetMonster(1)), 1);
    // Errors tell two cases apart: 5 is known to the catalogue but not owned, while 4 is not in
    // the catalogue at all. GetID makes the same distinction for monsters below.
    EXPECT_EQ(MessageOf([&] { record.GetMonster(5); }), "This ID is not bought: 5");
    EXPECT_EQ(MessageOf([&] { record.GetMonster(4); }), "This ID is incorrect: 4");
    EXPECT_EQ(MessageOf([&] { record.GetID(&notOwned); }), "This Monster is not bought: Drake");
    EXPECT_EQ(MessageOf([&] { record.GetID(stranger); }), "This Monster is not exists: Stranger");
    EXPECT_EQ(MessageOf([&] { record.GetID(nullptr); }), "This Monster is not exists: ");
}

TEST(MonstersSaveSystem, RandomChoicesComeFromTheOwnedMonsters) {
    test::Ownership o;
    MonstersSaveSystem record = o.Load();
    // The fixed seed makes the draws the same in each run, so the counts below cannot fail by
    // chance now and then.
    Random random(11);
    std::vector<int> seen;
    for (int i = 0; i < 20; ++i) {
        const int id = record.GetRandomID(random);
        EXPECT_TRUE(id == 1 || id == 3) << id;
        seen.push_back(id);
        const Monster& monster = record.GetRandomMonster(random);
        EXPECT_TRUE(record.Contains(&monster));
    }
    // Each of the two owned IDs must turn up within 20 draws; a choice that stuck to one entry
    // would pass the membership checks above but fail here.
    EXPECT_NE(std::count(seen.begin(), seen.end(), 1), 0);
    EXPECT_NE(std::count(seen.begin(), seen.end(), 3), 0);

    record.Remove(1);
    record.Remove(3);
    // With nothing left to choose from, the error is out_of_range, a different type from the
    // argument errors of the lookups.
    EXPECT_THROW(record.GetRandomID(random), std::out_of_range);
    EXPECT_THROW(record.GetRandomMonster(random), std::out_of_range);
}

// The gates' use of their own copy: expiry of old unlocks, then the most recent first.
TEST(MonstersSaveSystem, ExpiryStaysInTheCopyThatExpires) {
    test::Ownership o(0);  // the start monsters unlocked at 0
    {
        MonstersSaveSystem record = o.Load();
        // Unlocks are spread over serial numbers 6 and 7, so that at 10 one lies beyond the limit
        // of 3 and the other exactly on it.
        o.level->LevelSerialNumber = 6;
        record.Add(5);
        o.level->LevelSerialNumber = 7;
        record.Add(6);
        record.Save();
    }
    o.level->LevelSerialNumber = 10;
    MonstersSaveSystem gates = o.Load();
    // The limit itself is still allowed: 10 - 7 = 3 is not more than 3, so ID 6 stays. The start
    // monsters are 10 levels old and stay all the same.
    gates.ExpireUnlocks(3);
    // Unlocked at 6: 10 - 6 > 3, gone; at 7 it stays; start monsters never expire.
    EXPECT_EQ(o.Ids(gates.Unlocked()), (Ids{1, 3, 6}));
    EXPECT_EQ(o.Ids(o.Load().Unlocked()), (Ids{1, 3, 5, 6})) << "the stored record is unchanged";
}

TEST(MonstersSaveSystem, OrdersByUnlockLevelKeepingTiesInListOrder) {
    test::Ownership o(1);
    MonstersSaveSystem record = o.Load();  // 1 and 3 at level 1
    o.level->LevelSerialNumber = 9;
    record.Add(8);
    // The number goes back from 9 to 5 on purpose, so that the order of adding differs from the
    // order of unlock levels.
    o.level->LevelSerialNumber = 5;
    record.Add(5);
    record.Add(6);
    EXPECT_EQ(o.Ids(record.Unlocked()), (Ids{1, 3, 8, 5, 6}));
    // Levels are 1, 1, 9, 5, 5 in list order. Sorting moves 8 to the end, while the ties 1 and 3,
    // and 5 and 6, keep their places.
    EXPECT_EQ(o.Ids(record.ByUnlockLevel()), (Ids{1, 3, 5, 6, 8}));
}

// Without a catalogue the record owns nothing and is not stored, so a later run with the
// catalogue still gets the start monsters.
TEST(MonstersSaveSystem, WithoutACatalogueNothingIsStored) {
    test::Ownership o;
    // Ownership starts with the small catalogue, so the empty one has to take its place before
    // Load.
    o.catalogue = std::make_shared<MonstersDataBase>();
    EXPECT_TRUE(o.Load().Unlocked().empty());
    EXPECT_FALSE(o.store.HasKey("MonstersSaveSystem"));
}

// One kind of damage: name labels the test, damage writes the bad value, and kept is the text
// expected under the set-aside key, or null to leave that text unchecked.
struct DamagedCase {
    const char* name;
    std::function<void(IKeyValueStore&)> damage;
    const char* kept;
};

class MonstersSaveSystemDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(MonstersSaveSystemDamaged, IsKeptAsideAndReplacedByANewRecord) {
    const DamagedCase& c = GetParam();
    test::Ownership o(2);
    // The damage goes in before the first Load, so the store holds no good record to fall back on.
    c.damage(o.store);
    // Has to be in place before Load, which is where the message checked at the end is logged.
    LogCapture log;
    MonstersSaveSystem record = o.Load();
    EXPECT_EQ(o.Ids(record.Unlocked()), (Ids{1, 3}));
    EXPECT_EQ(o.Ids(o.Load().Unlocked()), (Ids{1, 3})) << "the new record was saved";
    // The old value is kept as text whatever its stored type: the integer 4 is expected back as
    // "4".
    if (c.kept != nullptr) {
        EXPECT_EQ(o.store.GetString("MonstersSaveSystem.unreadable"), c.kept);
    }
    EXPECT_TRUE(log.Contains("monster ownership record \"MonstersSaveSystem\" is unreadable"));
}

INSTANTIATE_TEST_SUITE_P(
    Records, MonstersSaveSystemDamaged,
    ::testing::Values(
        DamagedCase{"NotJson", [](IKeyValueStore& s) { s.SetString("MonstersSaveSystem", "{x"); },
                    "{x"},
        DamagedCase{"ANumber", [](IKeyValueStore& s) { s.SetInt("MonstersSaveSystem", 4); }, "4"},
        DamagedCase{"EntryWithoutId",
                    [](IKeyValueStore& s) {
                        // Well-formed JSON with an unlock level but no ID, so nothing links the
                        // entry to a catalogue monster.
                        s.SetString("MonstersSaveSystem",
                                    R"({"_unlocked": [{"<UnlockLevel>k__BackingField": 1}]})");
                    },
                    R"({"_unlocked": [{"<UnlockLevel>k__BackingField": 1}]})"},
        DamagedCase{
            "IdNotANumber",
            [](IKeyValueStore& s) {
                // The ID is present but is a string, which must be refused like a missing one.
                s.SetString("MonstersSaveSystem",
                            R"({"_unlocked": [{"<UnlockLevel>k__BackingField": 1,)"
                            R"( "<ID>k__BackingField": "one"}], "_dataBase": ""})");
            },
            R"({"_unlocked": [{"<UnlockLevel>k__BackingField": 1, "<ID>k__BackingField": "one"}], "_dataBase": ""})"},
        // Saved once while the catalogue file was missing: accepted, it left the gates
        // without a monster to offer for good.
        DamagedCase{"Empty",
                    [](IKeyValueStore& s) {
                        // This text parses and has the right fields; the empty list alone makes it
                        // count as unreadable.
                        s.SetString("MonstersSaveSystem", R"({"_unlocked":[],"_dataBase":""})");
                    },
                    R"({"_unlocked":[],"_dataBase":""})"},
        DamagedCase{"NestedTooDeep",
                    [](IKeyValueStore& s) {
                        // The brackets balance, so only the depth of 5000 arrays is at fault.
                        // Loading must turn it down as it does the other cases, not crash on it.
                        s.SetString("MonstersSaveSystem",
                                    std::string(5000, '[') + std::string(5000, ']'));
                    },
                    nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mr
