/*
 * Walks the walls below this object with one running total and gives each wall the next amount,
 * after checking the configuration.
 */
#include "finisher/MultipliersLine.h"

#include <stdexcept>

#include "finisher/FinisherMultiplier.h"
#include "frame/save/FinisherData.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(MultipliersLine);

void MultipliersLine::Fields(FieldVisitor& v) {
    v("_multipliersConfiguration", _multipliersConfiguration);
}

void MultipliersLine::Initialize(const FinisherData& finisherData) {
    const MultipliersConfiguration* configuration =
        &Require(_multipliersConfiguration, "_multipliersConfiguration");
    configuration->Validate();
    int value = finisherData.FirstMultiplierValue;
    for (FinisherMultiplier* wall : GetObject().GetComponentsInChildren<FinisherMultiplier>()) {
        // The step is added before the wall is set: a first value of 10 and a step of 2 give 12,
        // 14, 16.
        value += configuration->AmountStep();
        wall->SetMultiplier(value);
    }
}

}  // namespace mr
