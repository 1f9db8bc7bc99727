/*
 * Drives a haptic component through the world's haptics service down to a simulated device, and
 * checks the service's on/off switch and how the preset is stored. The fixture adds the service
 * before the component and keeps a raw pointer to the device, so each test can count requests and
 * pulses. Presets go in through the field loader, the same route that reports a bad value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/World.h"
#include "platform/sdk/SimulatedHaptics.h"
#include "platform/serialization/FieldCodecs.h"
#include "services/haptics/Haptic.h"
#include "services/haptics/HapticsService.h"

namespace mr {
namespace {

class HapticTest : public ::testing::Test {
protected:
    HapticTest() {
        auto sdk = std::make_unique<SimulatedHaptics>();
        // Taken before the move below, which leaves sdk null.
        device = sdk.get();
        world.AddSystem(std::make_unique<HapticsService>(world, std::move(sdk)));
        haptic = world.CreateObject("Coin")->AddComponent<Haptic>();
    }

    void SetPreset(const Json& value) {
        LoadContext context;
        LoadFields(*haptic, Json{{"_hapticTypes", value}}, context);
    }

    World world;
    SimulatedHaptics* device = nullptr;  // owned by the world's haptics service
    Haptic* haptic = nullptr;
};

TEST_F(HapticTest, PlaysItsPresetOnTheWorldsDevice) {
    SetPreset("HeavyImpact");
    haptic->Play();
    EXPECT_EQ(device->Played(HapticType::HeavyImpact), 1u);
    EXPECT_EQ(device->Played(), 1u);
}

TEST_F(HapticTest, SwitchedOffTheCallsStillComeButNoPulsePlays) {
    HapticsService& service = world.Require<HapticsService>();
    service.SetActive(false);
    haptic->Play();
    haptic->Play();
    EXPECT_FALSE(service.IsActive());
    // Requests are counted while the service is off, so 2 here beside 0 played tells a muted pulse
    // from a call that never came.
    EXPECT_EQ(device->Requested(), 2u);
    EXPECT_EQ(device->Played(), 0u);

    service.SetActive(true);
    haptic->Play();
    EXPECT_EQ(device->Played(), 1u);
}

TEST_F(HapticTest, PresetIsWrittenByNameAndAnUnknownNameIsRefused) {
    SetPreset("Warning");
    EXPECT_EQ(SaveFields(*haptic), (Json{{"_hapticTypes", "Warning"}}));
    // One unknown name and one value that is no string; both must throw, or FAIL ends the test.
    for (const Json& bad : {Json("Buzz"), Json(3)}) {
        try {
            SetPreset(bad);
            FAIL() << "accepted " << bad.dump();
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("_hapticTypes"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("LightImpact"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace mr
