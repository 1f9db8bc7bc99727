/*
 * Passes each upgrade to the visitor under the name it is stored by.
 */
#include "frame/save/UpgradesData.h"

#include "platform/serialization/FieldCodecs.h"

namespace mr {

void UpgradesData::Fields(FieldVisitor& v) {
    v("HealthUpgrade", HealthUpgrade);
    v("MoneyUpgrade", MoneyUpgrade);
}

}  // namespace mr
