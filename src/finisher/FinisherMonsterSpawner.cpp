/*
 * Picks a boss entry by level number, copies its template into the world and remembers both the
 * live boss and its entry. Spawn runs the whole path: ChooseBossData validates the configuration
 * and indexes it with BossIndex, then SpawnMonster builds, checks and initialises the copy.
 * SpawnMonster can also be called alone with a given template, which changes Boss() but leaves
 * BossData() as it was.
 */
#include "finisher/FinisherMonsterSpawner.h"

#include <stdexcept>

#include "finisher/Boss.h"
#include "frame/save/LevelData.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(FinisherMonsterSpawner);

void FinisherMonsterSpawner::Fields(FieldVisitor& v) {
    v("_enemyFollowCamera", _enemyFollowCamera);
    v("_finisherFightsConfiguration", _finisherFightsConfiguration);
    v("_spawnPoint", _spawnPoint);
}

mr::Boss* FinisherMonsterSpawner::Boss() const {
    return _boss.Get();
}

int FinisherMonsterSpawner::BossIndex(int levelSerialNumber, int levelsPerMonster, int bossCount) {
    if (levelsPerMonster < 1 || bossCount < 1) {
        throw std::invalid_argument("BossIndex needs at least one level per boss and one boss");
    }
    // The last entry is left out of the cycle; a single entry gives a cycle of 0, which must be
    // handled before the remainder below divides by it.
    const int cycle = bossCount - 1;
    if (cycle == 0) {
        return 0;
    }
    // Division truncates toward zero, so the levels before the first full group give -1;
    // the remainder is taken upward from 0 for those.
    const int t = levelSerialNumber / levelsPerMonster - 1;
    // With 3 levels per boss and 4 bosses the cycle is 3: level 2 gives t = -1 and index 2, level
    // 3 gives 0, level 9 gives 2 and level 12 wraps to 0.
    return ((t % cycle) + cycle) % cycle;
}

const mr::BossData& FinisherMonsterSpawner::ChooseBossData(int levelSerialNumber) const {
    const FinisherFightsConfiguration* configuration =
        &Require(_finisherFightsConfiguration, "_finisherFightsConfiguration");
    configuration->Validate();
    const auto& order = configuration->MonstersOrder();
    return order[static_cast<size_t>(BossIndex(levelSerialNumber, configuration->LevelsPerMonster(),
                                               static_cast<int>(order.size())))];
}

void FinisherMonsterSpawner::Spawn(const LevelData& level, int health) {
    const mr::BossData& chosen = ChooseBossData(level.LevelSerialNumber);
    SpawnMonster(*chosen.Boss, health);
    // Copied only after the spawn succeeded, so a rejected template leaves the earlier entry in
    // place.
    _bossData = chosen;
}

mr::Boss& FinisherMonsterSpawner::SpawnMonster(const Template& bossTemplate, int health) {
    SceneObject* spawnPoint = &Require(_spawnPoint, "_spawnPoint");
    SceneObject* copy = GetWorld().Instantiate(bossTemplate, spawnPoint);
    mr::Boss* boss = copy->GetComponent<mr::Boss>();
    if (boss == nullptr || boss->AnimationHit() == nullptr) {
        GetWorld().Destroy(copy);
        throw std::logic_error(ErrorText(": boss template \"") + bossTemplate.Name() +
                               (boss == nullptr ? "\" has no Boss on its root"
                                                : "\" has no AnimationHit among its children"));
    }
    _boss = boss;
    boss->Initialize(health);
    if (VirtualCamera* camera = _enemyFollowCamera.Get()) {
        camera->SetFollow(&boss->Position().GetObject());
    }
    return *boss;
}

}  // namespace mr
