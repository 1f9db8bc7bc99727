#include <gtest/gtest.h>

#include <memory>

#include "finisher/HitEffects.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scene/Template.h"
#include "platform/sdk/SimulatedHaptics.h"
#include "platform/serialization/JsonFields.h"
#include "services/haptics/HapticsService.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

// The game's hit effects template in a world with a simulated haptics device.
struct HitEffectsRig {
    explicit HitEffectsRig(float duration = 0.3f) {
        auto sdk = std::make_unique<SimulatedHaptics>();
        Device = sdk.get();
        World.AddSystem(std::make_unique<HapticsService>(World, std::move(sdk)));
        Object = World.Instantiate(*Template::Load("HitEffects"));
        Effects = Object->GetComponent<HitEffects>();
        LoadContext context;
        LoadFields(*Effects, Json{{"_shakeAmplitude", Amplitude}, {"_shakeDuration", duration}},
                   context);
        World.Frame(Frame60);
    }

    // Frames of 1/60 s until `seconds` have passed since `since`.
    void RunUntil(float since, float seconds) {
        while (World.GetTime().Now() - since < seconds - 1e-4f) {
            World.Frame(Frame60);
        }
    }
    float Gain() const { return Effects->Noise()->AmplitudeGain(); }
    float Now() const { return World.GetTime().Now(); }

    static constexpr float Amplitude = 1.5f;
    mr::World World;
    SimulatedHaptics* Device = nullptr;  // owned by the world's haptics service
    SceneObject* Object = nullptr;
    HitEffects* Effects = nullptr;
};

TEST(HitEffects, ShakesForItsDurationThenStillsAndPulsesOnEveryPlay) {
    HitEffectsRig rig;
    ASSERT_NE(rig.Effects->Noise(), nullptr);
    EXPECT_EQ(rig.Gain(), 0.0f);  // the template's camera is still until a hit

    const float first = rig.Now();
    rig.Effects->Play();
    EXPECT_EQ(rig.Gain(), HitEffectsRig::Amplitude);
    rig.RunUntil(first, 0.1f);
    rig.Effects->Play();  // not merged: this one's wait ends at 0.4
    rig.RunUntil(first, 0.28f);
    EXPECT_EQ(rig.Gain(), HitEffectsRig::Amplitude);
    rig.RunUntil(first, 0.32f);
    EXPECT_EQ(rig.Gain(), 0.0f);  // the first hit's wait ended the series
    rig.RunUntil(first, 0.45f);
    EXPECT_EQ(rig.Gain(), 0.0f);  // the second's end leaves it still

    // A later hit shakes again for a whole duration.
    const float later = rig.Now();
    rig.Effects->CallOperation("Play");
    EXPECT_EQ(rig.Gain(), HitEffectsRig::Amplitude);
    rig.RunUntil(later, 0.28f);
    EXPECT_EQ(rig.Gain(), HitEffectsRig::Amplitude);
    rig.RunUntil(later, 0.32f);
    EXPECT_EQ(rig.Gain(), 0.0f);

    EXPECT_EQ(rig.Device->Played(HapticType::HeavyImpact), 3u);
    EXPECT_EQ(rig.Device->Played(), 3u);
}

TEST(HitEffects, ZeroDurationShakesForOneFrame) {
    HitEffectsRig rig(0.0f);
    rig.Effects->Play();
    EXPECT_EQ(rig.Gain(), HitEffectsRig::Amplitude);
    rig.World.Frame(Frame60);
    EXPECT_EQ(rig.Gain(), 0.0f);
}

TEST(HitEffects, SwitchedOffMidShakeTheCameraComesToRestAndLaterHitsOnlyPulse) {
    HitEffectsRig rig;
    rig.Effects->Play();
    rig.Object->SetActive(false);
    EXPECT_EQ(rig.Gain(), 0.0f);

    rig.Effects->Play();  // no routine can run on an inactive object
    rig.World.Frame(Frame60);
    EXPECT_EQ(rig.Gain(), 0.0f);
    EXPECT_EQ(rig.Device->Played(), 2u);
}

TEST(HitEffects, WithoutANoiseStageOnTheShakeCameraItSaysSoAndStillPulses) {
    LogCapture log;
    HitEffectsRig rig;
    const Template bare("BareShake", "", Json::parse(R"({
        "name": "BareShake",
        "components": [{"type": "Haptic"}, {"type": "HitEffects", "_shakeCamera": "Camera",
                                            "_haptic": "."}],
        "children": [{"name": "Camera", "components": [{"type": "VirtualCamera"}]}]})"));
    HitEffects* effects = rig.World.Instantiate(bare)->GetComponent<HitEffects>();
    rig.World.Frame(Frame60);
    EXPECT_TRUE(log.Contains("BareShake\": shake camera \"BareShake/Camera\" has no CameraNoise"));
    effects->Play();
    rig.World.Frame(Frame60);
    EXPECT_EQ(effects->Noise(), nullptr);
    EXPECT_EQ(rig.Device->Played(), 1u);
}

}  // namespace
}  // namespace mr
