#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "ui/buttons/ActionButton.h"

namespace mr {

class Image;
class ISaveLoadService;
class SettingsData;

// A toggle of one switch of the saved game's settings: a click flips it, shows its picture
// (`On` or `Off`) and saves the game. It holds no state of its own; the record is shared with
// the scene's saved game, the save/load service is held weakly (the bootstrapper owns it).
class SettingsButton : public ActionButton {
public:
    // The name error messages use for any kind of settings button.
    static constexpr std::string_view StaticTypeName = "SettingsButton";

    // Pictures shown while the setting is on and off.
    std::string On;
    std::string Off;
    // The button's own image, taken at set-up.
    ObjectRef<mr::Image> Image;
    std::shared_ptr<SettingsData> Settings;

    // Raised with the shown state after the set-up and after every toggle.
    Event<bool> StateShown;

    // Stores both and runs ConstructedStart. Throws std::invalid_argument for a null record.
    void Initialize(std::shared_ptr<SettingsData> settings,
                    const std::shared_ptr<ISaveLoadService>& saveLoadService);
    bool IsInitialized() const { return Settings != nullptr; }
    // The setting's saved value; only once initialised.
    bool CurrentState() const { return GetState(); }
    // The click: flips the setting, shows it, saves. Throws std::logic_error before Initialize.
    void Action() override;
    // The setting's name in the run's trace ("vibration").
    virtual std::string_view SettingName() const = 0;

    void Fields(FieldVisitor& v) override;

protected:
    virtual bool GetState() const = 0;
    // Flips the setting and returns its new value.
    virtual bool SwitchState() = 0;
    // Applies the setting to whatever it switches.
    virtual void UpdateState() = 0;

private:
    // Takes the image of its object, shows the saved state and applies it.
    void ConstructedStart();
    void SetSprite(bool active);

    std::weak_ptr<ISaveLoadService> _saveLoadService;
};

}  // namespace mr
