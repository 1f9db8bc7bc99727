#pragma once

#include "platform/serialization/FieldVisitor.h"

namespace mr {

// The sound and vibration switches of the saved game.
class SettingsData {
public:
    bool SoundActive = true;
    bool VibrationActive = true;

    bool operator==(const SettingsData&) const = default;
    void Fields(FieldVisitor& v);
};

}  // namespace mr
