#pragma once

#include <memory>
#include <vector>

#include "finisher/BossData.h"
#include "platform/resources/Asset.h"

namespace mr {

// The boss order of the finishers (data asset "FinisherFightsConfiguration"): every
// `LevelsPerMonster` consecutive levels share one boss of `MonstersOrder`.
class FinisherFightsConfiguration final : public Asset {
public:
    static constexpr const char* ResourceName = "FinisherFightsConfiguration";

    FinisherFightsConfiguration() = default;
    FinisherFightsConfiguration(int levelsPerMonster, std::vector<BossData> monstersOrder)
        : _levelsPerMonster(levelsPerMonster), _monstersOrder(std::move(monstersOrder)) {}

    // The shared asset, checked; throws ResourceError for a bad file and
    // std::invalid_argument as `Validate` does.
    static std::shared_ptr<FinisherFightsConfiguration> Load();

    int LevelsPerMonster() const { return _levelsPerMonster; }
    const std::vector<BossData>& MonstersOrder() const { return _monstersOrder; }

    // Throws std::invalid_argument naming the asset for LevelsPerMonster below 1, an empty
    // MonstersOrder or an entry without a boss template.
    void Validate() const;

    void Fields(FieldVisitor& v) override;

private:
    int _levelsPerMonster = 1;
    std::vector<BossData> _monstersOrder;
};

}  // namespace mr
