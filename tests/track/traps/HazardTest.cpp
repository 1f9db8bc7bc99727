#include <gtest/gtest.h>

#include "movement/input/PlayerMove.h"
#include "movement/segments/TransitionTrigger.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/Rigidbody.h"
#include "player/rage/Rage.h"
#include "track/gates/TrapDisableButton.h"
#include "track/traps/ElectricFX.h"
#include "track/traps/ElectricGates.h"
#include "track/traps/FallTrigger.h"
#include "track/traps/LavaTrap.h"
#include "track/traps/PassiveTrap.h"
#include "track/traps/TrapScene.h"

namespace mr {
namespace {

struct OneObjectContext : LoadContext {
    SceneObject* Target = nullptr;
    SceneObject* ResolveObject(const Json&) override { return Target; }
};

// The first tick at entry, then one every `_damageDelay`: 2.5 delays on the lava make three.
// On the lava the runner runs at its entry speed over the modifier, at change rate 1; off it,
// the entry speed and the old change rate are back at once and the ticking stops.
TEST(LavaTrap, TicksFromEntrySlowsTheRunnerAndGivesTheSpeedBackOnExit) {
    test::TrapScene s;
    SceneObject* lava = s.MakeVolume("Lava", Vec3(4.0f, 2.0f, 40.0f));
    LavaTrap* trap = lava->AddComponent<LavaTrap>();
    test::SetFields(*trap, {{"_damageDelay", 0.2f}, {"_speedModifier", 2.0f}, {"_damage", 2}});
    lava->SetActive(true);
    s.rig.Frame(20);
    const float entrySpeed = s.rig.move->CurrentSpeed();
    const float changeRate = s.rig.move->SpeedChangeRate();
    const int health = s.HealthValue();
    s.MoveToRunner(*lava, 19.0f);
    s.rig.Frame();
    EXPECT_TRUE(trap->IsLavaWalk());
    EXPECT_EQ(s.HealthValue(), health - 2);
    s.rig.Frame(29);  // 0.5 s on the lava in all
    EXPECT_EQ(s.HealthValue(), health - 6);
    EXPECT_NEAR(s.rig.move->CurrentSpeed(), entrySpeed / 2.0f, 1e-4f);
    EXPECT_EQ(s.rig.move->SpeedChangeRate(), LavaTrap::_speedChangeRateMultiplier);
    lava->GetTransform().SetPosition(test::TrapScene::Away);
    s.rig.Frame();
    EXPECT_FALSE(trap->IsLavaWalk());
    EXPECT_NEAR(s.rig.move->CurrentSpeed(), entrySpeed, 1e-4f);
    EXPECT_EQ(s.rig.move->SpeedChangeRate(), changeRate);
    s.rig.Frame(30);
    EXPECT_EQ(s.HealthValue(), health - 6);
}

// Back on the lava before the next tick: a fresh tick at once, and the routine of the first
// visit wakes to a runner on lava again and ticks too.
TEST(LavaTrap, ReenteringBeforeTheNextTickTicksAtOnceAndTheEarlierRoutineGoesOn) {
    test::TrapScene s;
    SceneObject* lava = s.MakeVolume("Lava", Vec3(4.0f, 2.0f, 2.0f));
    LavaTrap* trap = lava->AddComponent<LavaTrap>();
    test::SetFields(*trap, {{"_damageDelay", 0.5f}, {"_damage", 1}});
    lava->SetActive(true);
    s.rig.Frame();
    const int health = s.HealthValue();
    s.MoveToRunner(*lava);
    s.rig.Frame();
    lava->GetTransform().SetPosition(test::TrapScene::Away);
    s.rig.Frame(5);
    s.MoveToRunner(*lava);
    s.rig.Frame();
    EXPECT_EQ(s.HealthValue(), health - 2);
    s.rig.Frame(26);  // the first routine's second step, 0.5 s after the first entry
    EXPECT_EQ(s.HealthValue(), health - 3);
}

// A runner killed by the lava dies once; the ticking ends with it.
TEST(LavaTrap, APlayerKilledOnTheLavaDiesOnce) {
    test::TrapScene s;
    SceneObject* lava = s.MakeVolume("Lava", Vec3(4.0f, 2.0f, 4.0f));
    test::SetFields(*lava->AddComponent<LavaTrap>(), {{"_damageDelay", 0.1f}, {"_damage", 5}});
    lava->SetActive(true);
    s.rig.Frame();
    int deaths = 0;
    const Subscription counted = s.rig.player->Dead.Connect([&] { ++deaths; });
    s.MoveToRunner(*lava);
    s.rig.Frame(60);
    EXPECT_TRUE(s.rig.player->IsDie());
    EXPECT_EQ(deaths, 1);
}

// A passive zone with a raised camera, and the runner made to rage or not before it enters.
struct PassiveScene : test::TrapScene {
    explicit PassiveScene(bool rageFirst) {
        camera = rig.world.CreateObject("UpCamera")->AddComponent<VirtualCamera>();
        camera->SetPriority(0);
        zone = MakeVolume("Zone", Vec3(4.0f, 2.0f, 60.0f));
        trap = zone->AddComponent<PassiveTrap>();
        test::SetFields(*trap, {{"_damage", 1}, {"_reward", 0.05f}});
        OneObjectContext context;
        context.Target = &camera->GetObject();
        LoadFields(*trap, {{"_upVirtualCamera", "UpCamera"}}, context);
        zone->SetActive(true);
        if (rageFirst) {
            meter.rage->AddForce(1.0f);
        }
        rig.Frame();
    }
    VirtualCamera* camera = nullptr;
    SceneObject* zone = nullptr;
    PassiveTrap* trap = nullptr;
};

// Ticks every 0.2 s inside, with rage each time, under the raised camera; leaving lowers the
// camera and stops the ticking.
TEST(PassiveTrap, TicksWhileInsideUnderTheRaisedCamera) {
    PassiveScene s(false);
    const int health = s.HealthValue();
    s.MoveToRunner(*s.zone, 29.0f);
    s.rig.Frame();
    EXPECT_EQ(s.camera->Priority(), PassiveTrap::RaisedPriority);
    s.rig.Frame(36);  // 0.6 s of ticking time: three ticks
    EXPECT_EQ(s.HealthValue(), health - 3);
    EXPECT_NEAR(s.Force(), 0.15f, 1e-5f);
    s.zone->GetTransform().SetPosition(test::TrapScene::Away);
    s.rig.Frame(30);
    EXPECT_EQ(s.camera->Priority(), PassiveTrap::IdlePriority);
    EXPECT_EQ(s.trap->CurrentMonster(), nullptr);
    EXPECT_EQ(s.HealthValue(), health - 3);
}

// Entered while raging it never hurts; rage starting inside does not stop the ticking.
TEST(PassiveTrap, RagingAtEntrySparesThePlayerRageStartedInsideDoesNot) {
    for (const bool rageFirst : {true, false}) {
        SCOPED_TRACE(rageFirst ? "raging at entry" : "raging inside");
        PassiveScene s(rageFirst);
        ASSERT_EQ(s.rig.player->IsRange(), rageFirst);
        const int health = s.HealthValue();
        s.MoveToRunner(*s.zone, 29.0f);
        s.rig.Frame(2);
        if (!rageFirst) {
            s.meter.rage->AddForce(1.0f);
            ASSERT_TRUE(s.rig.player->IsRange());
        }
        s.rig.Frame(40);
        EXPECT_EQ(s.HealthValue() < health, !rageFirst);
    }
}

// A player killed in the zone dies once, though its start body lies on inside.
TEST(PassiveTrap, APlayerKilledInsideDiesOnce) {
    PassiveScene s(false);
    test::SetFields(*s.trap, {{"_damage", 5}});
    int deaths = 0;
    const Subscription counted = s.rig.player->Dead.Connect([&] { ++deaths; });
    s.MoveToRunner(*s.zone, 29.0f);
    s.rig.Frame(90);
    EXPECT_TRUE(s.rig.player->IsDie());
    EXPECT_EQ(deaths, 1);
}

// Live gates hurt and slow every entry, the speed returning to the evolution's speed after
// `_slowingDuration`; gates whose button was pressed never hurt and their sparks stop.
TEST(ElectricGates, HurtAndSlowEachEntryUnlessTheirButtonWasPressed) {
    for (const bool pressFirst : {false, true}) {
        SCOPED_TRACE(pressFirst ? "button pressed" : "live");
        test::TrapScene s;
        SceneObject* gates = s.MakeVolume("Gates", Vec3(4.0f, 2.0f, 0.5f));
        SceneObject* button = s.rig.world.CreateObject("Button", gates);
        TrapDisableButton* press = button->AddComponent<TrapDisableButton>();
        SceneObject* sparks = s.rig.world.CreateObject("Sparks", gates);
        ElectricFX* fx = sparks->AddComponent<ElectricFX>();
        ElectricGates* trap = gates->AddComponent<ElectricGates>();
        test::SetFields(*trap, {{"_slowingDuration", 0.5f}, {"_damage", 2}});
        gates->SetActive(true);
        s.rig.Frame(20);
        if (pressFirst) {
            press->Pressed.Raise();
        }
        const float speed = s.rig.move->CurrentSpeed();
        const int health = s.HealthValue();
        s.MoveToRunner(*gates, 0.2f);
        s.rig.Frame();
        EXPECT_EQ(trap->IsLive(), !pressFirst);
        EXPECT_EQ(fx->IsActive(), !pressFirst);
        EXPECT_EQ(s.HealthValue(), pressFirst ? health : health - 2);
        s.rig.Frame(10);
        if (!pressFirst) {
            EXPECT_LT(s.rig.move->CurrentSpeed(), speed * 0.95f);
        }
        s.rig.Frame(60);
        EXPECT_NEAR(s.rig.move->CurrentSpeed(), s.rig.player->CurrentEvolution()->MoveSpeed(),
                    0.05f);
        gates->GetTransform().SetPosition(test::TrapScene::Away);
        s.rig.Frame();
        s.MoveToRunner(*gates, 0.2f);
        s.rig.Frame();
        EXPECT_EQ(s.HealthValue(), pressFirst ? health : health - 4);
    }
}

// The spark effect turns about the forward axis every frame and stays where it is.
TEST(ElectricFX, TurnsAboutTheForwardAxisEveryFrame) {
    test::TrapScene s;
    SceneObject* gates = s.rig.world.CreateObject("Gates");
    gates->AddComponent<ElectricGates>();
    SceneObject* sparks = s.rig.world.CreateObject("Sparks", gates);
    sparks->GetTransform().SetPosition(Vec3(1.0f, 2.0f, 3.0f));
    test::SetFields(*sparks->AddComponent<ElectricFX>(), {{"_rotationSpeed", 10.0f}});
    s.rig.Frame(3);
    EXPECT_NEAR(sparks->GetTransform().EulerAngles().z, 30.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(sparks->GetTransform().Position(), Vec3(1.0f, 2.0f, 3.0f)), 0.0f,
                1e-5f);
}

// The runner falling into the volume is kept off the transition and dies 0.5 s later.
TEST(FallTrigger, KillsThePlayerAfterTheDelayAndClosesTheTransition) {
    test::TrapScene s;
    SceneObject* transitionObject = s.MakeVolume("Transition", Vec3(1.0f));
    transitionObject->AddComponent<Rigidbody>();
    TransitionTrigger* transition = transitionObject->AddComponent<TransitionTrigger>();
    transitionObject->SetActive(true);
    SceneObject* fall = s.MakeVolume("Fall", Vec3(4.0f, 2.0f, 1.0f));
    FallTrigger* trigger = fall->AddComponent<FallTrigger>();
    OneObjectContext context;
    context.Target = transitionObject;
    LoadFields(*trigger, {{"_transitionTrigger", "Transition"}}, context);
    fall->SetActive(true);
    s.rig.Frame();
    int deaths = 0;
    const Subscription counted = s.rig.player->Dead.Connect([&] { ++deaths; });
    s.MoveToRunner(*fall);
    s.rig.Frame();
    EXPECT_FALSE(transition->Volume()->IsTrigger());
    s.rig.Frame(28);
    EXPECT_FALSE(s.rig.player->IsDie());
    s.rig.Frame(2);
    EXPECT_TRUE(s.rig.player->IsDie());
    s.MoveToRunner(*fall);
    s.rig.Frame(40);
    EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace mr
