/*
 * Passes each switch to the visitor under the name it is stored by.
 */
#include "frame/save/SettingsData.h"

#include "platform/serialization/FieldCodecs.h"

namespace mr {

void SettingsData::Fields(FieldVisitor& v) {
    v("SoundActive", SoundActive);
    v("VibrationActive", VibrationActive);
}

}  // namespace mr
