#pragma once

#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "player/catalogue/MonstersSaveSystem.h"

namespace mr {

class FinisherMonsterSpawner;
class Monster;

// The monster offered after the level: the monster of the level's boss, when the player does
// not own it yet. Chosen before the first frame from the boss the finisher's spawner chose;
// `Unlock` grants it and saves the ownership record.
class MonsterUnlock : public Component {
    MR_COMPONENT(MonsterUnlock)

public:
    // The catalogue's monster offered after this level; null when there is none.
    Monster* UnlockingMonster() const;
    // Adds the monster to the ownership record, unlocked at the level serial number of this
    // moment, and saves the record. Throws std::logic_error before the first frame.
    void Unlock(Monster* monster);

    // Null before the first frame.
    const MonstersSaveSystem* SaveSystem() const { return _saveSystem ? &*_saveSystem : nullptr; }

    void Fields(FieldVisitor& v) override;

protected:
    // Loads the catalogue and the ownership record of the scene's level and chooses the
    // monster. Throws std::logic_error naming the object without a spawner or an initialised
    // level, and std::invalid_argument for a boss whose monster the catalogue lacks.
    void Start() override;

private:
    ObjectRef<FinisherMonsterSpawner> _finisherMonsterSpawner;
    std::optional<MonstersSaveSystem> _saveSystem;
    ObjectRef<Monster> _unlockingMonster;
};

}  // namespace mr
