#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/catalogue/SaveMonsterData.h"

namespace mr {

class IKeyValueStore;
class LevelData;
class Monster;
class MonstersDataBase;
class Random;

// The monsters the player owns, in the order they were added, each with the level at which it
// was unlocked, kept as JSON text under "MonstersSaveSystem" in the store.
//
// Every user loads its own copy. Changes stay in that copy (the gates expire old unlocks in
// theirs) until it is saved; adding and removing never save. The store, the catalogue and the
// level data must outlive the copy; the level data is read when a monster is added, so an
// unlock after the level record has moved on gets the new level's serial number.
class MonstersSaveSystem {
public:
    static constexpr const char* SaveKey = "MonstersSaveSystem";
    // Where a stored record that could not be read is kept before it is replaced.
    static constexpr const char* UnreadableKey = "MonstersSaveSystem.unreadable";

    // A new record owning every start monster of the catalogue, unlocked at the present level.
    // Throws std::invalid_argument for a missing catalogue or level data.
    MonstersSaveSystem(IKeyValueStore& store, std::shared_ptr<const MonstersDataBase> dataBase,
                       std::shared_ptr<const LevelData> levelData);

    // The stored record bound to `dataBase` through the entries' IDs (entries whose ID the
    // catalogue no longer has are left out); without one, a new record, saved at once. A
    // stored text that cannot be read or lacks a start monster is kept under `UnreadableKey`,
    // reported in one warning and replaced by a new record, saved at once. With an empty
    // catalogue nothing is read or saved.
    static MonstersSaveSystem Load(IKeyValueStore& store,
                                   std::shared_ptr<const MonstersDataBase> dataBase,
                                   std::shared_ptr<const LevelData> levelData);
    void Save();

    const std::vector<SaveMonsterData>& Unlocked() const { return _unlocked; }

    bool Contains(int id) const;
    bool Contains(const Monster* monster) const;
    // Only monsters of the catalogue that are not owned yet are added; the rest is ignored.
    void Add(int id);
    void Add(Monster* monster);
    // Removes the first entry with the ID / monster; one not owned is ignored.
    void Remove(int id);
    void Remove(const Monster* monster);

    // Throws std::invalid_argument "This ID is not bought: <id>" for a catalogue ID not owned,
    // "This ID is incorrect: <id>" for one the catalogue lacks.
    Monster& GetMonster(int id) const;
    // Throws std::invalid_argument "This Monster is not bought: <name>" for a catalogue
    // monster not owned, "This Monster is not exists: <name>" for any other.
    int GetID(const Monster* monster) const;
    // An owned monster at a uniformly drawn index; throws std::out_of_range when none is owned.
    Monster& GetRandomMonster(Random& random) const;
    int GetRandomID(Random& random) const;

    // Removes (in this copy only) the unlocks that are not start monsters and were unlocked
    // more than `levelsDuration` levels before the present one.
    void ExpireUnlocks(int levelsDuration);
    // The owned entries by unlock level, oldest first; equal levels keep their list order.
    std::vector<SaveMonsterData> ByUnlockLevel() const;

    void Fields(FieldVisitor& v);

private:
    // Binds read entries to the catalogue through their IDs.
    void Bind();
    // Start monsters are always owned; a record without them was not written by the game.
    bool OwnsStartMonsters() const;
    const SaveMonsterData* Find(int id) const;
    const SaveMonsterData* Find(const Monster* monster) const;
    size_t RandomIndex(Random& random) const;
    int PresentLevel() const;

    IKeyValueStore* _store;
    std::vector<SaveMonsterData> _unlocked;
    std::shared_ptr<const MonstersDataBase> _dataBase;
    // The catalogue's resource path, as the stored record names it.
    std::string _dataBaseReference;
    std::shared_ptr<const LevelData> _levelData;
};

}  // namespace mr
