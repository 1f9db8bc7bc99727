#include <gtest/gtest.h>

#include <stdexcept>

#include "finisher/Boss.h"
#include "finisher/FinisherRig.h"
#include "finisher/HitEffect.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/ParticleEffect.h"
#include "player/animation/AnimationHit.h"

namespace mr {
namespace {

// A spawned boss of the game's order, counting its landed punches.
struct BossRig : test::FinisherRig {
    BossRig() {
        boss = &Spawner->SpawnMonster(*Template::Load("Bosses/StormHoundBoss"), 60);
        heard += boss->AnimationHit()->AnyHit.Connect([this] { ++punches; });
        heard += boss->Died.Connect([this] { ++deaths; });
    }
    // Seconds of 60 Hz frames.
    void Run(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            World.Frame(1.0f / 60.0f);
        }
    }

    Boss* boss = nullptr;
    int punches = 0;
    int deaths = 0;
    SubscriptionSet heard;
};

TEST(Boss, PunchesAgainAndAgainWhileAttacking) {
    BossRig rig;
    rig.World.Frame(1.0f / 60.0f);
    rig.Run(2.0f);
    EXPECT_EQ(rig.punches, 0);
    rig.boss->StartAttacking();
    EXPECT_TRUE(rig.boss->IsAttacking());
    // Attacks take 0.8 or 1.2 seconds: at least four land in five seconds.
    rig.Run(5.0f);
    EXPECT_GE(rig.punches, 4);
    EXPECT_LE(rig.punches, 7);
}

TEST(Boss, DiesOnceWhenItsHealthReachesZeroAndStopsPunching) {
    BossRig rig;
    rig.World.Frame(1.0f / 60.0f);
    rig.boss->StartAttacking();
    rig.boss->ApplyDamage(20);
    rig.boss->ApplyDamage(20);
    EXPECT_EQ(rig.deaths, 0);
    EXPECT_TRUE(rig.boss->IsAttacking());
    rig.boss->ApplyDamage(25);
    EXPECT_EQ(rig.boss->Health()->CurrentValue(), 0);
    EXPECT_EQ(rig.deaths, 1);
    EXPECT_FALSE(rig.boss->IsAttacking());

    // A punch already under way still lands, but the boss does not die again.
    rig.boss->ApplyDamage(20);
    EXPECT_EQ(rig.boss->Health()->CurrentValue(), 0);
    EXPECT_EQ(rig.deaths, 1);
    // The punch under way when it died may still land; none starts after it.
    rig.Run(1.5f);
    const int landed = rig.punches;
    rig.Run(3.0f);
    EXPECT_EQ(rig.punches, landed);
}

// The first punches can kill a boss before it ever struck (it attacks only once the fight has
// started): it dies, once, and does not throw.
TEST(Boss, KilledBeforeItsFirstBlowDiesOnce) {
    BossRig rig;
    rig.World.Frame(1.0f / 60.0f);
    EXPECT_NO_THROW(rig.boss->ApplyDamage(60));
    EXPECT_TRUE(rig.boss->IsDead());
    EXPECT_EQ(rig.deaths, 1);
    EXPECT_NO_THROW(rig.boss->ApplyDamage(20));
    EXPECT_EQ(rig.deaths, 1);
    EXPECT_FALSE(rig.boss->IsAttacking());
}

TEST(Boss, RefusesToStopBeforeStartingAndDamageBeforeItsHealth) {
    test::FinisherRig rig;
    LogCapture log;
    SceneObject* copy = rig.World.Instantiate(*Template::Load("Bosses/StormHoundBoss"));
    Boss* boss = copy->GetComponent<Boss>();
    EXPECT_THROW(boss->StopAttacking(), std::logic_error);
    EXPECT_THROW(boss->ApplyDamage(5), std::logic_error);
    boss->Initialize(10);
    boss->StartAttacking();
    boss->StopAttacking();
    boss->StopAttacking();  // stopping a stopped routine is fine
    EXPECT_FALSE(boss->IsAttacking());
}

TEST(Boss, PushReleasesTheBodyForOnePhysicsStep) {
    BossRig rig;
    rig.Steps(2);
    Rigidbody* body = rig.boss->GetComponent<Rigidbody>();
    ASSERT_TRUE(body->IsKinematic());
    const Vec3 start = rig.boss->GetTransform().Position();

    const Vec3 force(0.0f, 0.0f, 900.0f);
    rig.boss->Push(force);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_FALSE(rig.boss->GetComponentInChildren<Animator>()->Enabled());
    EXPECT_FALSE(rig.boss->GetObject().Find("Stand")->GetComponent<Collider>()->Enabled());
    EXPECT_TRUE(rig.boss->GetObject().Find("Body")->GetComponent<Collider>()->Enabled());

    // Mass-independent: one step of 0.02 s gives 18 units per second (less the body's drag).
    rig.Steps(1);
    const float first = body->Velocity().z;
    EXPECT_GT(first, 18.0f * 0.9f);
    EXPECT_LE(first, 18.0f);
    rig.Steps(1);
    EXPECT_LT(body->Velocity().z, first);  // no push after that step: only drag acts
    EXPECT_GT(rig.boss->GetTransform().Position().z, start.z);
}

TEST(Boss, HitEffectIsTheSetOneOrTheFirstAmongItsChildren) {
    BossRig rig;
    HitEffect* set = rig.boss->HitEffect();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(&set->GetObject(), rig.boss->GetObject().Find("HitEffect"));
    EXPECT_FALSE(set->ParticleSystem()->IsPlaying());
    set->Play();
    EXPECT_TRUE(set->ParticleSystem()->IsPlaying());

    const Template unset("Bosses/Unset", "", Json::parse(R"({
        "name": "Unset", "components": [{"type": "Boss"}],
        "children": [
          {"name": "Body", "components": [{"type": "Animator", "_controller": "Monster"},
                                          {"type": "MonsterAnimator"}, {"type": "AnimationHit"}]},
          {"name": "Sparks", "components": [{"type": "ParticleEffect"}, {"type": "HitEffect"}]}]})"));
    Boss* other = rig.World.Instantiate(unset)->GetComponent<Boss>();
    ASSERT_NE(other->HitEffect(), nullptr);
    EXPECT_EQ(other->HitEffect()->GetObject().Name(), "Sparks");
}

}  // namespace
}  // namespace mr
