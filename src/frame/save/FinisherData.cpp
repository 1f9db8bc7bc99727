/*
 * Maps the finisher's single value to its saved name.
 */
#include "frame/save/FinisherData.h"

#include "platform/serialization/FieldCodecs.h"

namespace mr {

void FinisherData::Fields(FieldVisitor& v) {
    v("FirstMultiplierValue", FirstMultiplierValue);
}

}  // namespace mr
