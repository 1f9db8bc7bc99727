/*
 * Steps particle effects through a World in frames of 0.1 s and checks their clock, looping, and
 * reaction to Play and to activation. MakeEffect builds each one from JSON fields, and RunFor
 * moves all effects of the world together, so elapsed times add up across the test.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/serialization/JsonFields.h"

namespace mr {
namespace {

constexpr float Tenth = 0.1f;

// Frames of 0.1 s until `seconds` have passed.
void RunFor(World& world, float seconds) {
    // The margin keeps float rounding from adding a frame: for 0.3 s, t is about 0.3 after three
    // frames, no longer below 0.2999.
    for (float t = 0.0f; t < seconds - 1e-4f; t += Tenth) {
        world.Frame(Tenth);
    }
}

ParticleEffect* MakeEffect(World& world, const Json& fields) {
    SceneObject* o = world.CreateObject("Burst");
    // Kept inactive while the fields load, so that activation finds _duration, _loop and
    // _playOnCreation already set.
    o->SetActive(false);
    auto* effect = o->AddComponent<ParticleEffect>();
    LoadContext context;
    LoadFields(*effect, fields, context);
    o->SetActive(true);
    return effect;
}

TEST(ParticleEffect, PlaysForItsDurationOrLoops) {
    World world;
    auto* once = MakeEffect(world, {{"_duration", 0.5f}});
    auto* looping = MakeEffect(world, {{"_duration", 0.5f}, {"_loop", true}});
    auto* waiting = MakeEffect(world, {{"_duration", 0.5f}, {"_playOnCreation", false}});
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_FALSE(waiting->IsPlaying());
    RunFor(world, 0.3f);
    EXPECT_NEAR(once->Time(), 0.3f, 1e-4f);
    RunFor(world, 0.4f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_NEAR(looping->Time(), 0.2f, 1e-4f);  // 0.7 s into a 0.5 s loop

    // Playing again restarts; deactivating stops; reactivating plays on creation again.
    waiting->Play();
    once->Play();
    EXPECT_EQ(once->Time(), 0.0f);
    world.Frame(Tenth);
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_TRUE(waiting->IsPlaying());
    looping->GetObject().SetActive(false);
    EXPECT_FALSE(looping->IsPlaying());
    looping->GetObject().SetActive(true);
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_EQ(looping->Time(), 0.0f);
}

}  // namespace
}  // namespace mr
