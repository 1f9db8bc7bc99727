#pragma once

#include "ui/buttons/SettingsButton.h"

namespace mr {

// Switches the sound flag of the saved settings (and its picture); nothing else reads it yet.
// The UI's set-up initialises only the vibration button, so this one takes the saved settings
// and the save/load service from the service container before its first frame, unless it was
// initialised already.
class SoundSettingsButton : public SettingsButton {
    MR_COMPONENT(SoundSettingsButton)

public:
    std::string_view SettingName() const override { return "sound"; }

protected:
    void Start() override;
    bool GetState() const override;
    bool SwitchState() override;
    void UpdateState() override {}
};

}  // namespace mr
