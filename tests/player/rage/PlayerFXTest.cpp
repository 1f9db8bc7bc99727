#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/serialization/FieldContext.h"
#include "player/PlayerRig.h"
#include "player/rage/PlayerFX.h"

namespace mr {
namespace {

// The effect is set to play on creation in its data; the player's effects switch that off,
// so it plays only for a change of monster, where the new body stands, at the set height.
TEST(PlayerFX, PlaysTheEvolutionEffectWhereTheNewMonsterStands) {
    test::PlayerRig rig(15);
    rig.runner->SetActive(false);
    SceneObject* effectObject = rig.world.CreateObject("EvolutionEffect", rig.runner);
    ParticleEffect* effect = effectObject->AddComponent<ParticleEffect>();
    test::SetFields(*effect, {{"_playOnCreation", true}});
    PlayerFX* fx = rig.runner->AddComponent<PlayerFX>();
    struct EffectContext : LoadContext {
        SceneObject* Effect = nullptr;
        SceneObject* ResolveObject(const Json&) override { return Effect; }
    } context;
    context.Effect = effectObject;
    LoadFields(*fx, {{"_evolutionEffect", "EvolutionEffect"}, {"_evolutionFXPositionY", 1.5}},
               context);
    rig.boy->GetTransform().SetLocalPosition(Vec3(0.7f, 0.0f, 0.3f));
    rig.runner->SetActive(true);
    rig.Frame();
    EXPECT_FALSE(effect->IsPlaying());

    rig.player->SetNextEvolution(rig.small);
    EXPECT_TRUE(effect->IsPlaying());
    const Vec3 at = effectObject->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, 0.7f, 1e-5f);
    EXPECT_EQ(at.y, 1.5f);
    EXPECT_NEAR(at.z, 0.3f, 1e-5f);
}

}  // namespace
}  // namespace mr
