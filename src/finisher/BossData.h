#pragma once

#include <memory>

#include "platform/serialization/FieldVisitor.h"

namespace mr {

class MonsterData;
class MonstersDataBase;
class Template;

// One boss of the boss order: the template to spawn and the catalogue entry of its monster,
// which the player may unlock after beating it. The entry is named by its catalogue ID (the
// data field "MonsterData"), so every holder of the catalogue finds the same monster.
class BossData {
public:
    std::shared_ptr<const Template> Boss;
    int MonsterID = 0;

    // The boss's catalogue entry; throws std::invalid_argument "Invalid ID: <id>" when the
    // catalogue has none with the ID.
    const mr::MonsterData& MonsterData(const MonstersDataBase& catalogue) const;

    void Fields(FieldVisitor& v);
};

}  // namespace mr
