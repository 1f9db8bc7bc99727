/*
 * Checks the settings toggles from the shared settings record through to their effects: the
 * picture shown, the number of saves and whether a haptic pulse really plays. SettingsRig wires a
 * simulated device into the world's haptics service, and its Toggle method builds a button that a
 * test must then initialize with the record and the save service before clicking. The device
 * counts requested and played pulses separately, which tells a silenced pulse from one never asked
 * for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/save/GameData.h"
#include "frame/save/ISaveLoadService.h"
#include "frame/save/SettingsData.h"
#include "platform/core/World.h"
#include "platform/sdk/SimulatedHaptics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/haptics/Haptic.h"
#include "services/haptics/HapticsService.h"
#include "ui/buttons/SoundSettingsButton.h"
#include "ui/buttons/VibrationSettingsButton.h"

namespace mr {
namespace {

class CountingSaves final : public ISaveLoadService {
public:
    int Saves = 0;
    void Save() override { ++Saves; }
    // Returns null because the tests hand the settings record to the buttons directly and need
    // nothing loaded.
    std::shared_ptr<GameData> Load() override { return nullptr; }
};

// A world whose haptics play on a simulated device the test can read, a settings record, and
// settings buttons with their pictures.
struct SettingsRig {
    World world;
    SimulatedHaptics* device = nullptr;
    std::shared_ptr<SettingsData> settings = std::make_shared<SettingsData>();
    std::shared_ptr<CountingSaves> saves = std::make_shared<CountingSaves>();
    Haptic* haptic = nullptr;

    SettingsRig() {
        auto sdk = std::make_unique<SimulatedHaptics>();
        // The raw pointer is taken before the move, after which sdk is empty. The service owns the
        // device and the world owns the service, so device is valid only as long as the world.
        device = sdk.get();
        world.AddSystem(std::make_unique<HapticsService>(world, std::move(sdk)));
        haptic = world.CreateObject("Coin")->AddComponent<Haptic>();
    }
    template <class T>
    T* Toggle(const std::string& name) {
        SceneObject* object = world.CreateObject(name);
        object->AddComponent<RectTransform>();
        object->AddComponent<Image>();
        object->AddComponent<Button>();
        T* button = object->AddComponent<T>();
        // The two pictures are named before the caller runs Initialize, because the set-up already
        // shows one of them.
        button->On = "ToggleOn";
        button->Off = "ToggleOff";
        return button;
    }
    static std::string Picture(const SettingsButton& button) {
        return button.GetObject().GetComponent<Image>()->Sprite();
    }
};

TEST(SettingsButtons, SavedVibrationOffSilencesEveryPulseFromTheSetUpOn) {
    SettingsRig rig;
    rig.settings->VibrationActive = false;
    auto* vibration = rig.Toggle<VibrationSettingsButton>("Vibration");
    vibration->Initialize(rig.settings, rig.saves);
    EXPECT_EQ("ToggleOff", SettingsRig::Picture(*vibration));
    rig.haptic->Play();
    rig.haptic->Play();
    // Both pulses reach the device and neither plays, so the setting silences them there and does
    // not stop the requests.
    EXPECT_EQ(2u, rig.device->Requested());
    EXPECT_EQ(0u, rig.device->Played());
    EXPECT_EQ(0, rig.saves->Saves);  // the set-up only shows and applies
}

TEST(SettingsButtons, TwoVibrationClicksReturnToTheFirstStateAndSaveTwice) {
    SettingsRig rig;
    auto* vibration = rig.Toggle<VibrationSettingsButton>("Vibration");
    vibration->Initialize(rig.settings, rig.saves);
    std::vector<bool> shown;
    // Connected after Initialize, so the state shown by the set-up is not recorded and the trace
    // holds just the two clicks: off, then on.
    Subscription trace = vibration->StateShown.Connect([&](bool on) { shown.push_back(on); });

    vibration->Action();
    EXPECT_FALSE(rig.settings->VibrationActive);
    EXPECT_EQ("ToggleOff", SettingsRig::Picture(*vibration));
    rig.haptic->Play();
    EXPECT_EQ(0u, rig.device->Played());

    vibration->Action();
    EXPECT_TRUE(rig.settings->VibrationActive);
    EXPECT_EQ("ToggleOn", SettingsRig::Picture(*vibration));
    rig.haptic->Play();
    EXPECT_EQ(1u, rig.device->Played());
    EXPECT_EQ(2, rig.saves->Saves);
    EXPECT_EQ((std::vector<bool>{false, true}), shown);
}

TEST(SettingsButtons, SoundTogglesOnlyItsFlagAndPicture) {
    SettingsRig rig;
    auto* sound = rig.Toggle<SoundSettingsButton>("Sound");
    sound->Initialize(rig.settings, rig.saves);
    sound->Action();
    EXPECT_FALSE(rig.settings->SoundActive);
    EXPECT_TRUE(rig.settings->VibrationActive);
    EXPECT_EQ("ToggleOff", SettingsRig::Picture(*sound));
    EXPECT_EQ(1, rig.saves->Saves);
    // The pulse still plays, so switching the sound off has not silenced the haptics.
    rig.haptic->Play();
    EXPECT_EQ(1u, rig.device->Played());
}

// The two failures differ in type: a click before the set-up is a logic_error, while a set-up
// without a settings record is an invalid_argument.
TEST(SettingsButtons, ANotSetUpButtonRefusesItsClick) {
    SettingsRig rig;
    auto* vibration = rig.Toggle<VibrationSettingsButton>("Vibration");
    EXPECT_THROW(vibration->Action(), std::logic_error);
    EXPECT_THROW(vibration->Initialize(nullptr, rig.saves), std::invalid_argument);
}

}  // namespace
}  // namespace mr
