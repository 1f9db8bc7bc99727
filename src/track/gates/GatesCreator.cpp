/*
 * Hands the player's unlocked monsters to the child gates. Start loads the ownership record, which
 * needs a Level that already has its data, and Fill expires old unlocks, sorts the rest and
 * assigns them.
 */
#include "track/gates/GatesCreator.h"

#include <stdexcept>

#include "frame/level/Level.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/catalogue/MonstersDataBase.h"
#include "track/gates/Gate.h"

namespace mr {

MR_REGISTER_COMPONENT(GatesCreator);

void GatesCreator::Fields(FieldVisitor& v) {
    v("_monsterUnlockLevelsDuration", _monsterUnlockLevelsDuration);
}

void GatesCreator::Start() {
    const Level* level = GetWorld().FindFirstActive<Level>();
    std::shared_ptr<const LevelData> levelData = level ? level->LevelData() : nullptr;
    if (levelData == nullptr) {
        throw std::logic_error(ErrorText(" needs an initialised Level in the scene"));
    }
    Fill(MonstersSaveSystem::Load(GetWorld().Store(), MonstersDataBase::Load(), levelData));
}

void GatesCreator::Fill(MonstersSaveSystem saveSystem) {
    _gates.clear();
    for (Gate* gate : GetObject().GetComponentsInChildren<Gate>()) {
        _gates.emplace_back(gate);
    }
    _saveSystem = std::make_unique<MonstersSaveSystem>(std::move(saveSystem));
    // Must come before the sort, so the list below reflects the expiry.
    _saveSystem->ExpireUnlocks(_monsterUnlockLevelsDuration);
    const std::vector<SaveMonsterData> sorted = _saveSystem->ByUnlockLevel();
    for (size_t j = 0; j < _gates.size() && j < sorted.size(); ++j) {
        Gate* gate = _gates[j].Get();
        // Reads the list from its end, newest unlock first: with five records, three gates take
        // indices 4, 3 and 2. With two records they take 1 and 0, and the third gate stays empty.
        Monster* monster = sorted[sorted.size() - 1 - j].Monster();
        if (gate != nullptr && monster != nullptr) {
            gate->Initialize(*monster);
        }
    }
}

}  // namespace mr
