/*
 * Fetches its own settings at start, then reads and flips the sound flag directly in the shared
 * record.
 */
#include "ui/buttons/SoundSettingsButton.h"

#include "frame/save/GameData.h"
#include "frame/save/IProgressService.h"
#include "frame/save/ISaveLoadService.h"
#include "frame/services/Services.h"
#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(SoundSettingsButton);

void SoundSettingsButton::Start() {
    if (IsInitialized()) {
        return;
    }
    Services& services = Services::Container();
    std::shared_ptr<IProgressService> progress = services.Single<IProgressService>();
    // Without a progress service or its game data the button stays uninitialised, and a press then
    // throws in SettingsButton::Action.
    if (progress && progress->GameData()) {
        Initialize(ShareRecord(progress->GameData(), &GameData::Settings),
                   services.Single<ISaveLoadService>());
    }
}

bool SoundSettingsButton::GetState() const {
    return Settings->SoundActive;
}

bool SoundSettingsButton::SwitchState() {
    Settings->SoundActive = !Settings->SoundActive;
    return Settings->SoundActive;
}

}  // namespace mr
