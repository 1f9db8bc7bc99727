#pragma once

#include <memory>

#include "finisher/MultipliersConfiguration.h"
#include "platform/core/Component.h"

namespace mr {

class FinisherData;

// The root of a line of multiplier walls behind the boss; numbers its walls at the level
// set-up so the line continues from the amount won on the previous level.
class MultipliersLine : public Component {
    MR_COMPONENT(MultipliersLine)

public:
    // Wall i (from 1, active walls in hierarchy order) gets FirstMultiplierValue + i × step.
    // Throws std::logic_error naming the object without a configuration and
    // std::invalid_argument for a bad one, before any wall changes.
    void Initialize(const FinisherData& finisherData);

    void Fields(FieldVisitor& v) override;

private:
    std::shared_ptr<MultipliersConfiguration> _multipliersConfiguration;
};

}  // namespace mr
