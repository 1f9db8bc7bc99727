#pragma once

#include "ui/buttons/SettingsButton.h"

namespace mr {

// Switches vibration: the saved flag, and the world's haptics as a whole, so no pulse plays
// while it is off. The UI's set-up applies the saved flag at the start of every level.
class VibrationSettingsButton : public SettingsButton {
    MR_COMPONENT(VibrationSettingsButton)

public:
    std::string_view SettingName() const override { return "vibration"; }

protected:
    bool GetState() const override;
    bool SwitchState() override;
    void UpdateState() override;
};

}  // namespace mr
