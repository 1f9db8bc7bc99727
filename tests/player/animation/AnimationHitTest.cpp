/*
 * Checks how attacks are started, refused and reported as hits, with the state machine's reports
 * made by hand. No world frame is run, so a test decides exactly when a state is entered or left
 * and can stop between the two. The reports go to the monster's animator, and the hit component
 * decides from them whether an attack may start and which signals a hit raises.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/World.h"
#include "player/animation/AnimationHit.h"
#include "player/animation/MonsterAnimator.h"

namespace mr {
namespace {

int Id(const char* name) {
    return Animator::NameToId(name);
}

// A monster whose state reports are made by hand, as its state machine would make them.
struct Fighter {
    explicit Fighter(uint64_t seed = 0) : world(WorldOptions{nullptr, seed}) {
        SceneObject* object = world.CreateObject("Boss");
        object->AddComponent<Animator>()->SetController(AnimatorController::Load("Monster"));
        animator = object->AddComponent<MonsterAnimator>();
        hit = object->AddComponent<AnimationHit>();
        heard += hit->OnHit.Connect([this] { hits.push_back("OnHit"); });
        heard += hit->PowerHit.Connect([this] { hits.push_back("PowerHit"); });
        heard += hit->AnyHit.Connect([this] { hits.push_back("AnyHit"); });
    }

    // Declared before the world so that it outlives it, as the connected handlers write into it.
    std::vector<std::string> hits;
    World world;
    MonsterAnimator* animator = nullptr;
    AnimationHit* hit = nullptr;
    SubscriptionSet heard;
};

TEST(AnimationHit, HitTellsWhichAttackLanded) {
    struct Case {
        const char* state;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Attack", {"OnHit", "AnyHit"}},
        {"PowerAttack", {"PowerHit", "AnyHit"}},
        {"Run", {"AnyHit"}},
        {"Die", {"AnyHit"}},
    };
    for (const Case& c : cases) {
        // A new fighter for each case, so no state or recorded hit carries over from the one
        // before.
        Fighter f;
        f.animator->EnteredState(Id(c.state));
        f.hit->Hit();
        EXPECT_EQ(f.hits, c.expected) << c.state;
    }
}

TEST(AnimationHit, NextAttackWaitsUntilTheAttackStateIsLeft) {
    Fighter f;
    f.animator->EnteredState(Id("Idle"));
    EXPECT_TRUE(f.hit->CanAttack());
    // The result tells whether an attack is still possible after the call, so it is false both
    // when one was just started and when one was refused.
    EXPECT_FALSE(f.hit->TryStartAttack());  // started: can no longer attack

    // Requested but not yet playing: still refused.
    EXPECT_FALSE(f.hit->TryStartAttack());
    f.animator->EnteredState(Id("Attack"));
    // The new state is reported as entered before the old one is reported as left, the same order
    // the state machine uses.
    f.animator->ExitedState(Id("Idle"));
    EXPECT_TRUE(f.hit->AttackingState());
    EXPECT_FALSE(f.hit->CanAttack());

    // Back in idle but the attack's exit not reported yet: still refused.
    f.animator->EnteredState(Id("Idle"));
    EXPECT_FALSE(f.hit->CanAttack());
    f.animator->ExitedState(Id("Attack"));
    EXPECT_TRUE(f.hit->CanAttack());
}

TEST(AnimationHit, TwoRandomAttacksInOneFrameStartOneAndDrawOnce) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        Fighter f(seed);
        // A second generator with the same seed foretells the world's draw: 1 means the plain
        // attack, anything else the power attack.
        Random reference(seed);
        bool expectAttack = reference.Range(0, 2) == 1;
        f.animator->EnteredState(Id("Idle"));

        EXPECT_FALSE(f.hit->TryStartRandomAttack());
        EXPECT_FALSE(f.hit->TryStartRandomAttack());
        auto* state = f.animator->GetComponent<Animator>();
        EXPECT_EQ(state->GetBool("Attack"), expectAttack) << "seed " << seed;
        EXPECT_EQ(state->GetBool("PowerAttack"), !expectAttack) << "seed " << seed;
        // Both generators give the same next number only if the two calls together drew exactly
        // once.
        EXPECT_EQ(f.world.GetRandom().NextUInt(), reference.NextUInt())
            << "the refused second call drew from the world's chance";
    }
}

TEST(AnimationHit, ListensToStateExitsOnlyWhileEnabled) {
    Fighter f;
    f.hit->SetEnabled(false);
    EXPECT_EQ(f.animator->StateExited.HandlerCount(), 0u);
    f.hit->SetEnabled(true);
    f.hit->SetEnabled(false);
    f.hit->SetEnabled(true);
    // Switching on and off repeatedly must not pile up handlers, or one exit would be handled
    // several times.
    EXPECT_EQ(f.animator->StateExited.HandlerCount(), 1u);
}

}  // namespace
}  // namespace mr
