/*
 * Set-up stores the record and the service, then paints the saved state, applies it and announces
 * it. A press flips the value through the subclass, repaints, saves and announces. The subclass
 * supplies only how its own flag in the shared record is read, flipped and applied.
 */
#include "ui/buttons/SettingsButton.h"

#include <stdexcept>

#include "frame/save/ISaveLoadService.h"
#include "frame/save/SettingsData.h"
#include "platform/core/SceneObject.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/Image.h"

namespace mr {

void SettingsButton::Fields(FieldVisitor& v) {
    v("On", On);
    v("Off", Off);
}

void SettingsButton::Initialize(std::shared_ptr<SettingsData> settings,
                                const std::shared_ptr<ISaveLoadService>& saveLoadService) {
    if (!settings) {
        throw std::invalid_argument(std::string(TypeName()) + " on \"" + GetObject().Path() +
                                    "\" needs the saved settings record");
    }
    Settings = std::move(settings);
    _saveLoadService = saveLoadService;
    ConstructedStart();
}

void SettingsButton::ConstructedStart() {
    Image = &RequireComponent<mr::Image>();
    const bool active = GetState();
    SetSprite(active);
    // Action never calls this itself: a subclass whose setting drives something must apply it
    // inside SwitchState as well.
    UpdateState();
    StateShown.Raise(active);
}

void SettingsButton::Action() {
    if (!IsInitialized()) {
        throw std::logic_error(std::string(TypeName()) + " on \"" + GetObject().Path() +
                               "\" was not given the saved settings");
    }
    const bool active = SwitchState();
    SetSprite(active);
    // When the service is gone the flip still stands in the shared record, but this press does not
    // save it.
    if (std::shared_ptr<ISaveLoadService> saveLoad = _saveLoadService.lock()) {
        saveLoad->Save();
    }
    StateShown.Raise(active);
}

void SettingsButton::SetSprite(bool active) {
    if (mr::Image* image = Image.Get()) {
        image->SetSprite(active ? On : Off);
    }
}

}  // namespace mr
