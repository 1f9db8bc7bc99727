/*
 * Names an entry's three stored values for serialization; the bound monster is left out, since the
 * catalogue sets it.
 */
#include "player/catalogue/MonsterData.h"

#include "platform/serialization/FieldCodecs.h"
#include "player/monsters/Monster.h"

namespace mr {

void MonsterData::Fields(FieldVisitor& v) {
    v("_monster", _monster);
    v("_id", _id);
    v("_isStartMonster", _isStartMonster);
}

}  // namespace mr
