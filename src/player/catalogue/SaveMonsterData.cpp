/*
 * Fills an owned entry and lists its stored fields; the monster's name is copied at construction,
 * while the pointer is not stored and has to be bound again after loading.
 */
#include "player/catalogue/SaveMonsterData.h"

#include "platform/serialization/FieldCodecs.h"
#include "player/monsters/Monster.h"

namespace mr {

SaveMonsterData::SaveMonsterData(mr::Monster* monster, int id, int unlockLevel)
    : _monster(monster),
      _monsterReference(monster ? monster->GetObject().Name() : std::string()),
      _unlockLevel(unlockLevel),
      _id(id) {}

// The member names are the stored record's keys.
void SaveMonsterData::Fields(FieldVisitor& v) {
    v("<Monster>k__BackingField", _monsterReference);
    v("<UnlockLevel>k__BackingField", _unlockLevel);
    v("<ID>k__BackingField", _id);
}

}  // namespace mr
