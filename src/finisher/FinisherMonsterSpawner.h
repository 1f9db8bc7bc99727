#pragma once

#include <memory>
#include <optional>

#include "finisher/BossData.h"
#include "finisher/FinisherFightsConfiguration.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Boss;
class LevelData;
class Template;
class VirtualCamera;

// Chooses the level's boss from the boss order and spawns it under the spawn point, with the
// follow camera on it.
class FinisherMonsterSpawner : public Component {
    MR_COMPONENT(FinisherMonsterSpawner)

public:
    // The index into a boss order of `bossCount` entries for a level serial number: levels
    // 1 .. k-1 take the second last entry, then every k levels move one entry on, cycling
    // over all entries but the last (with one entry, always that one).
    static int BossIndex(int levelSerialNumber, int levelsPerMonster, int bossCount);

    // The entry of the configuration for a level serial number. Throws std::logic_error
    // without a configuration and std::invalid_argument for a bad one.
    const mr::BossData& ChooseBossData(int levelSerialNumber) const;

    // Chooses the level's boss and spawns it with `health`.
    void Spawn(const LevelData& level, int health);
    // A copy of `bossTemplate` under `_spawnPoint`, at the template's own pose relative to it,
    // initialised with `health` and followed by `_enemyFollowCamera`. Throws
    // std::logic_error without a spawn point, or when the copy has no Boss on its root or no
    // AnimationHit among its children (the copy is then removed).
    mr::Boss& SpawnMonster(const Template& bossTemplate, int health);

    // Null before the first spawn.
    mr::Boss* Boss() const;
    const mr::BossData* BossData() const { return _bossData ? &*_bossData : nullptr; }

    void Fields(FieldVisitor& v) override;

private:
    ObjectRef<VirtualCamera> _enemyFollowCamera;
    std::shared_ptr<FinisherFightsConfiguration> _finisherFightsConfiguration;
    ObjectRef<SceneObject> _spawnPoint;

    ObjectRef<mr::Boss> _boss;
    std::optional<mr::BossData> _bossData;
};

}  // namespace mr
