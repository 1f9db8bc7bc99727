#pragma once

#include <memory>

#include "platform/core/ObjectRef.h"
#include "platform/serialization/FieldVisitor.h"
#include "player/monsters/Monster.h"

namespace mr {

class Template;

// One entry of the monster catalogue: a monster template (its kind and its view), the
// monster's ID and whether the player owns it from the start.
// `Monster` is the catalogue's own copy of the template, bound by the catalogue that holds the
// entry and valid as long as that catalogue lives; it is never run.
class MonsterData {
public:
    MonsterData() = default;
    MonsterData(std::shared_ptr<const Template> monster, int id, bool isStartMonster)
        : _monster(std::move(monster)), _id(id), _isStartMonster(isStartMonster) {}

    // Null only for an entry that no catalogue has bound.
    mr::Monster* Monster() const { return _bound.Get(); }
    const std::shared_ptr<const Template>& MonsterTemplate() const { return _monster; }
    int ID() const { return _id; }
    bool IsStartMonster() const { return _isStartMonster; }

    void Fields(FieldVisitor& v);

private:
    friend class MonstersDataBase;

    std::shared_ptr<const Template> _monster;
    int _id = 0;
    bool _isStartMonster = false;
    ObjectRef<mr::Monster> _bound;
};

}  // namespace mr
