#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/CapsuleCollider.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/serialization/FieldContext.h"
#include "player/Player.h"
#include "services/haptics/Haptic.h"
#include "track/enemies/Stickman.h"
#include "track/enemies/StickmansCounter.h"
#include "track/traps/TrapScene.h"

namespace mr {
namespace {

// Resolves the stickman's two references: its blood mark first, then its effect.
struct MarkContext : LoadContext {
    SceneObject* Blood = nullptr;
    SceneObject* Effect = nullptr;
    SceneObject* ResolveObject(const Json& reference) override {
        return reference.get<std::string>() == "Blood" ? Blood : Effect;
    }
};

// `count` stickmen under one counter, far off the road, each with a hidden blood mark and an
// idle death effect below it.
struct StickmenScene : test::TrapScene {
    explicit StickmenScene(int count) {
        group = rig.world.CreateObject("Stickmen");
        group->SetActive(false);
        for (int i = 0; i < count; ++i) {
            SceneObject* figure = rig.world.CreateObject("Stickman", group);
            figure->GetTransform().SetPosition(Away + Vec3(3.0f * static_cast<float>(i), 0, 0));
            figure->AddComponent<CapsuleCollider>()->SetIsTrigger(true);
            figure->AddComponent<Haptic>();
            MarkContext marks;
            marks.Blood = rig.world.CreateObject("Blood", figure);
            marks.Blood->SetActive(false);
            marks.Effect = rig.world.CreateObject("Effect", figure);
            marks.Effect->AddComponent<ParticleEffect>()->SetPlayOnCreation(false);
            Stickman* stickman = figure->AddComponent<Stickman>();
            LoadFields(*stickman, {{"_blood", "Blood"}, {"_deadEffect", "Effect"}}, marks);
            stickmen.push_back(stickman);
        }
        counter = group->AddComponent<StickmansCounter>();
        group->SetActive(true);
        rig.Frame();
    }
    // The start body set onto the stickman for one step, then back on the runner.
    void Trample(Stickman& stickman) {
        const Vec3 at = stickman.GetTransform().Position();
        rig.runner->GetTransform().SetPosition(at);
        rig.Frame();
        rig.runner->GetTransform().SetPosition(Vec3(0.0f));
        rig.Frame();
    }
    SceneObject* group = nullptr;
    StickmansCounter* counter = nullptr;
    std::vector<Stickman*> stickmen;
};

// Trampled, it heals once, is counted once, and leaves its blood and effect where it stood,
// detached from the hidden figure; a second contact changes nothing.
TEST(Stickman, TrampledOnceHealsOnceCountsOnceAndLeavesItsMarks) {
    StickmenScene s(1);
    Stickman& figure = *s.stickmen[0];
    int raised = 0;
    Subscription seen = figure.Dead.Connect([&](Stickman&) { ++raised; });
    SceneObject* blood = figure.GetObject().Find("Blood");
    const int health = s.HealthValue();
    s.Trample(figure);
    EXPECT_TRUE(figure.IsDead());
    EXPECT_EQ(s.HealthValue(), health + 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(s.counter->Dead(), 1);
    EXPECT_FALSE(figure.GetObject().ActiveSelf());
    ASSERT_NE(blood, nullptr);
    EXPECT_EQ(blood->Parent(), nullptr);
    EXPECT_TRUE(blood->ActiveInHierarchy());
    EXPECT_EQ(blood->GetTransform().Position(), figure.GetTransform().Position());
    // Shown again (a level reusing the figure) and run over again: already dead, so nothing.
    figure.GetObject().SetActive(true);
    s.Trample(figure);
    EXPECT_EQ(s.HealthValue(), health + 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(s.counter->Dead(), 1);
}

// The share the boss fight reads: 4 of 10 trampled is 0.4, and a disabled counter stops
// counting without losing what it counted.
TEST(StickmansCounter, CountsTheShareOfTrampledStickmen) {
    StickmenScene s(10);
    // No healing here: growing would evolve the start body away.
    for (Stickman* figure : s.stickmen) {
        test::SetFields(*figure, {{"_health", 0}});
    }
    EXPECT_EQ(s.counter->Total(), 10);
    for (int i = 0; i < 4; ++i) {
        s.Trample(*s.stickmen[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(s.counter->Dead(), 4);
    EXPECT_FLOAT_EQ(static_cast<float>(s.counter->Dead()) / s.counter->Total(), 0.4f);
    s.counter->SetEnabled(false);
    s.Trample(*s.stickmen[4]);
    EXPECT_EQ(s.counter->Dead(), 4);
    s.counter->SetEnabled(true);
    s.Trample(*s.stickmen[6]);
    EXPECT_TRUE(s.stickmen[6]->IsDead());
    EXPECT_EQ(s.counter->Dead(), 5);
}

}  // namespace
}  // namespace mr
