/*
 * Pushes the saved vibration flag to the world's haptics service, at set-up and after each flip.
 */
#include "ui/buttons/VibrationSettingsButton.h"

#include "frame/save/SettingsData.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "services/haptics/HapticsService.h"

namespace mr {

MR_REGISTER_COMPONENT(VibrationSettingsButton);

bool VibrationSettingsButton::GetState() const {
    return Settings->VibrationActive;
}

bool VibrationSettingsButton::SwitchState() {
    Settings->VibrationActive = !Settings->VibrationActive;
    // Action applies nothing itself; without this call a press would change the record but not the
    // haptics.
    UpdateState();
    return Settings->VibrationActive;
}

void VibrationSettingsButton::UpdateState() {
    GetWorld().Require<HapticsService>().SetActive(Settings->VibrationActive);
}

}  // namespace mr
