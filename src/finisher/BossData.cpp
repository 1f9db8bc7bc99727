/*
 * Binds a boss entry's template and monster ID to their data fields, and resolves the ID by a
 * linear scan that returns the first match.
 */
#include "finisher/BossData.h"

#include <stdexcept>
#include <string>

#include "platform/serialization/FieldCodecs.h"
#include "player/catalogue/MonsterData.h"
#include "player/catalogue/MonstersDataBase.h"

namespace mr {

void BossData::Fields(FieldVisitor& v) {
    v("Boss", Boss);
    v("MonsterData", MonsterID);
}

const mr::MonsterData& BossData::MonsterData(const MonstersDataBase& catalogue) const {
    for (const mr::MonsterData& entry : catalogue.Data()) {
        if (entry.ID() == MonsterID) {
            return entry;
        }
    }
    // Reached only when no entry matched, an empty catalogue included.
    throw std::invalid_argument("Invalid ID: " + std::to_string(MonsterID));
}

}  // namespace mr
