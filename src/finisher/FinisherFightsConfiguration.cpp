/*
 * Checked access to the boss order: Load fetches the asset and runs Validate on it before
 * returning it, so its callers get a list with at least one boss and a positive group size.
 * Instances built through the constructor are not checked until Validate is called on them.
 */
#include "finisher/FinisherFightsConfiguration.h"

#include <stdexcept>
#include <string>

#include "platform/resources/Resources.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

std::shared_ptr<FinisherFightsConfiguration> FinisherFightsConfiguration::Load() {
    auto loaded = Resources::Load<FinisherFightsConfiguration>(ResourceName);
    loaded->Validate();
    return loaded;
}

void FinisherFightsConfiguration::Fields(FieldVisitor& v) {
    v("LevelsPerMonster", _levelsPerMonster);
    v("MonstersOrder", _monstersOrder);
}

void FinisherFightsConfiguration::Validate() const {
    const std::string name =
        "FinisherFightsConfiguration \"" +
        (ResourcePath().empty() ? std::string("(made in code)") : ResourcePath()) + "\"";
    if (_levelsPerMonster < 1) {
        throw std::invalid_argument(name + ": LevelsPerMonster must be at least 1, got " +
                                    std::to_string(_levelsPerMonster));
    }
    if (_monstersOrder.empty()) {
        throw std::invalid_argument(name + ": MonstersOrder must hold at least one boss");
    }
    // The reported index counts from 0, so a third entry without a boss shows as MonstersOrder[2];
    // the first bad entry ends the check.
    for (size_t i = 0; i < _monstersOrder.size(); ++i) {
        if (!_monstersOrder[i].Boss) {
            throw std::invalid_argument(name + ": MonstersOrder[" + std::to_string(i) +
                                        "] has no Boss template");
        }
    }
}

}  // namespace mr
