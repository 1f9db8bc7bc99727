/*
 * Start traces the level's boss to a monster of the catalogue and checks it against the saved
 * ownership record. The outcome stays in `_unlockingMonster` for whoever asks later. Unlock writes
 * through the save system that Start created, so it depends on Start having run.
 */
#include "finisher/MonsterUnlock.h"

#include <stdexcept>

#include "finisher/BossData.h"
#include "finisher/FinisherMonsterSpawner.h"
#include "frame/level/Level.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/catalogue/MonsterData.h"
#include "player/catalogue/MonstersDataBase.h"

namespace mr {

MR_REGISTER_COMPONENT(MonsterUnlock);

void MonsterUnlock::Fields(FieldVisitor& v) {
    v("_finisherMonsterSpawner", _finisherMonsterSpawner);
}

void MonsterUnlock::Start() {
    const FinisherMonsterSpawner* spawner =
        &Require(_finisherMonsterSpawner, "_finisherMonsterSpawner");
    const Level* level = GetWorld().FindFirstActive<Level>();
    // A scene without a Level and a Level without data both give null here, so the one check below
    // covers both.
    std::shared_ptr<const LevelData> levelData = level ? level->LevelData() : nullptr;
    if (!levelData) {
        throw std::logic_error(ErrorText(" finds no initialised Level in the scene"));
    }
    std::shared_ptr<const MonstersDataBase> catalogue = MonstersDataBase::Load();
    _saveSystem.emplace(MonstersSaveSystem::Load(GetWorld().Store(), catalogue, levelData));

    // The spawner chooses its boss when the finisher is created; should it not have done so
    // yet, the same choice is made here from the level's serial number.
    const BossData* boss = spawner->BossData();
    const BossData& chosen =
        boss != nullptr ? *boss : spawner->ChooseBossData(levelData->LevelSerialNumber);
    // The boss is resolved through the same catalogue the save system was loaded with, so Contains
    // is asked about an entry of that catalogue.
    Monster* monster = chosen.MonsterData(*catalogue).Monster();
    if (!_saveSystem->Contains(monster)) {
        _unlockingMonster = monster;
    }
}

Monster* MonsterUnlock::UnlockingMonster() const {
    return _unlockingMonster.Get();
}

void MonsterUnlock::Unlock(Monster* monster) {
    if (!_saveSystem) {
        throw std::logic_error(ErrorText(": Unlock before its first frame"));
    }
    // Add must come before Save, or the saved record would lack the new monster.
    _saveSystem->Add(monster);
    _saveSystem->Save();
}

}  // namespace mr
