#include <gtest/gtest.h>

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/ParticleEffect.h"
#include "track/thrown/FallenBodies.h"
#include "track/traps/Ellement.h"
#include "track/traps/TrapKinds.h"
#include "track/traps/TrapScene.h"

namespace mr {
namespace {

// Resolves every reference to one object, for the one reference a test sets.
struct OneObjectContext : LoadContext {
    SceneObject* Target = nullptr;
    SceneObject* ResolveObject(const Json&) override { return Target; }
};

// A breakable trap with two pieces and a burst effect, waiting off the road.
template <class Kind>
struct BreakableScene : test::TrapScene {
    BreakableScene() {
        root = MakeVolume("Trap", Vec3(2.0f));
        for (const char* name : {"PieceA", "PieceB"}) {
            SceneObject* piece = rig.world.CreateObject(name, root);
            piece->AddComponent<Rigidbody>()->SetIsKinematic(true);
            piece->AddComponent<Ellement>();
        }
        SceneObject* fx = rig.world.CreateObject("Burst", root);
        effect = fx->AddComponent<ParticleEffect>();
        effect->SetPlayOnCreation(false);
        trap = root->AddComponent<Kind>();
        test::SetFields(*trap, {{"_damage", 3}, {"_reward", 0.25f}});
        OneObjectContext context;
        context.Target = fx;
        LoadFields(*trap, {{"_destroyEffect", "Trap/Burst"}}, context);
        root->SetActive(true);
        rig.Frame();
    }
    SceneObject* root = nullptr;
    ParticleEffect* effect = nullptr;
    Kind* trap = nullptr;
};

// Rage at the touch; the damage once, 0.4 s later even though the runner has long left the
// trap, and a second pass through it does nothing. At the burst both pieces are thrown free
// (forward, up) and the effect plays, a copy of it above the trap too.
TEST(Trap, RageAtTouchDamageOnceAfterTheDelayAndThePiecesFlyOff) {
    BreakableScene<Barrel> s;
    ASSERT_EQ(s.trap->PieceCount(), 2u);
    const int health = s.HealthValue();
    s.MoveToRunner(*s.root);
    s.rig.Frame();
    EXPECT_NEAR(s.Force(), 0.25f, 1e-6f);
    EXPECT_TRUE(s.trap->IsDestroyPending());
    EXPECT_FALSE(s.root->GetComponent<BoxCollider>()->Enabled());
    s.root->GetTransform().SetPosition(test::TrapScene::Away);
    s.rig.Frame(22);  // 23 frames of 1/60 s: still short of 0.4 s
    EXPECT_EQ(s.HealthValue(), health);
    s.rig.Frame(2);
    EXPECT_EQ(s.HealthValue(), health - 3);
    EXPECT_FALSE(s.trap->IsDestroyPending());
    EXPECT_TRUE(s.effect->IsPlaying());
    EXPECT_EQ(s.rig.world.FindAll<ParticleEffect>().size(), 2u);
    for (Ellement* piece : s.root->GetComponentsInChildren<Ellement>()) {
        const Rigidbody* body = piece->GetComponent<Rigidbody>();
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_GT(body->Velocity().z, 0.0f);
        EXPECT_GT(body->Velocity().y, 0.0f);
    }
    s.MoveToRunner(*s.root);
    s.rig.Frame(40);
    EXPECT_EQ(s.HealthValue(), health - 3);
    EXPECT_NEAR(s.Force(), 0.25f, 1e-6f);
}

// Nothing stands under the thrown pieces, so they would fall for ever: each is destroyed once
// it is FallenDepth below the trap it was thrown from; the trap stays.
TEST(Trap, ThrownPiecesAreDestroyedOnceTheyHaveFallenOutOfSight) {
    BreakableScene<Barrel> s;
    s.MoveToRunner(*s.root);
    s.rig.Frame();
    s.root->GetTransform().SetPosition(test::TrapScene::Away);
    s.rig.Frame(24);  // the burst
    const float thrownFrom = s.root->GetTransform().Position().y;
    std::vector<ObjectRef<SceneObject>> pieces;
    std::vector<float> lastSeen;
    for (Ellement* piece : s.root->GetComponentsInChildren<Ellement>()) {
        ASSERT_FALSE(piece->GetComponent<Rigidbody>()->IsKinematic());
        pieces.emplace_back(&piece->GetObject());
        lastSeen.push_back(piece->GetTransform().Position().y);
    }
    ASSERT_EQ(pieces.size(), 2u);
    for (int frame = 0; frame < 900; ++frame) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i]) {
                lastSeen[i] = pieces[i]->GetTransform().Position().y;
            }
        }
        s.rig.Frame();
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_FALSE(pieces[i]) << i;
        EXPECT_GT(lastSeen[i], thrownFrom - FallenDepth) << i;
        EXPECT_LT(lastSeen[i], thrownFrom - FallenDepth + 0.5f) << i;
    }
    EXPECT_FALSE(s.root->IsDestroyRequested());
}

// A player who dies between the touch and the burst is not hit by the burst, so it dies once.
TEST(Trap, TheBurstSparesAPlayerWhoDiedMeanwhile) {
    BreakableScene<Door> s;
    int deaths = 0;
    const Subscription counted = s.rig.player->Dead.Connect([&] { ++deaths; });
    s.MoveToRunner(*s.root);
    s.rig.Frame();
    s.rig.player->Health().Change(-s.HealthValue());
    s.rig.Frame(30);
    EXPECT_FALSE(s.trap->IsDestroyPending());
    EXPECT_EQ(deaths, 1);
}

// A monster set to attack is set to run again once it is past a fence; any other trap leaves
// the animation as it is.
TEST(Trap, LeavingAFenceMakesTheMonsterRun) {
    auto runsAfterContact = [](auto& s) {
        s.rig.boy->RequiredAnimator().Attack();
        s.MoveToRunner(*s.root);
        s.rig.Frame(2);
        return s.rig.boy->template GetComponent<Animator>()->GetBool("Run");
    };
    BreakableScene<Fence> fence;
    EXPECT_TRUE(runsAfterContact(fence));
    BreakableScene<Cart> cart;
    EXPECT_FALSE(runsAfterContact(cart));
}

}  // namespace
}  // namespace mr
