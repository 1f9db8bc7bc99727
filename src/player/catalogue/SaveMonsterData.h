#pragma once

#include <string>

#include "platform/core/ObjectRef.h"
#include "platform/serialization/FieldVisitor.h"
#include "player/monsters/Monster.h"

namespace mr {

// One owned monster of the ownership record: the catalogue's monster, the level serial number
// at which it was unlocked and its catalogue ID. The stored form names the monster by its
// template's object name for people reading the store; reading it back relies on the ID only.
class SaveMonsterData {
public:
    SaveMonsterData() = default;
    // `monster` is a catalogue monster; its catalogue must outlive the entry's use.
    SaveMonsterData(mr::Monster* monster, int id, int unlockLevel);

    // Null for an entry read from the store and not yet bound to its catalogue.
    mr::Monster* Monster() const { return _monster.Get(); }
    int UnlockLevel() const { return _unlockLevel; }
    int ID() const { return _id; }

    void Fields(FieldVisitor& v);

private:
    friend class MonstersSaveSystem;

    ObjectRef<mr::Monster> _monster;
    std::string _monsterReference;
    int _unlockLevel = 0;
    int _id = 0;
};

}  // namespace mr
