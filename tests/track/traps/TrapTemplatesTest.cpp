#include <gtest/gtest.h>

#include <string>

#include "platform/camera/VirtualCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/scene/Template.h"
#include "track/traps/ElectricFX.h"
#include "track/traps/ElectricGates.h"
#include "track/traps/Ellement.h"
#include "track/traps/PassiveTrap.h"
#include "track/traps/Trap.h"
#include "track/traps/TrapScene.h"

namespace mr {
namespace {

// Every breakable trap of the game bursts whole: its effect is wired (it plays, and a copy of it
// above the trap), and every one of its pieces is thrown free.
TEST(TrapTemplates, EveryBreakableTrapBurstsWithItsEffectAndAllItsPieces) {
    for (const char* name : {"Traps/Barrel", "Traps/Cart", "Traps/Door", "Traps/Fence"}) {
        SCOPED_TRACE(name);
        test::TrapScene s;
        SceneObject* root = s.rig.world.Instantiate(*Template::Load(name));
        root->GetTransform().SetPosition(test::TrapScene::Away);
        s.rig.Frame();
        const Trap* trap = root->GetComponent<Trap>();
        ASSERT_NE(trap, nullptr);
        EXPECT_GE(trap->PieceCount(), 2u);
        const int health = s.HealthValue();
        s.MoveToRunner(*root);
        s.rig.Frame(30);
        EXPECT_LT(s.HealthValue(), health);
        EXPECT_GT(s.Force(), 0.0f);
        EXPECT_EQ(s.rig.world.FindAll<ParticleEffect>().size(), 2u);
        EXPECT_TRUE(root->GetComponentInChildren<ParticleEffect>()->IsPlaying());
        for (const Ellement* piece : root->GetComponentsInChildren<Ellement>()) {
            EXPECT_FALSE(piece->GetComponent<Rigidbody>()->IsKinematic()) << piece->Name();
        }
    }
}

// The electric gates' button, ahead of them off the centre line, switches them off and stops
// the sparks; the passive zone's raised camera is its own child and rises while inside.
TEST(TrapTemplates, TheElectricButtonAndThePassiveCameraAreWired) {
    {
        test::TrapScene s;
        SceneObject* root = s.rig.world.Instantiate(*Template::Load("Traps/ElectricGates"));
        root->GetTransform().SetPosition(test::TrapScene::Away);
        s.rig.Frame();
        const Vec3 button = root->Find("Button")->GetTransform().LocalPosition();
        EXPECT_NE(button.x, 0.0f);
        root->GetTransform().SetPosition(s.rig.runner->GetTransform().Position() - button);
        s.rig.Frame(2);
        EXPECT_FALSE(root->GetComponent<ElectricGates>()->IsLive());
        EXPECT_FALSE(root->GetComponentInChildren<ElectricFX>()->IsActive());
    }
    {
        test::TrapScene s;
        SceneObject* root = s.rig.world.Instantiate(*Template::Load("Traps/PassiveTrap"));
        root->GetTransform().SetPosition(test::TrapScene::Away);
        s.rig.Frame();
        const VirtualCamera* camera = root->Find("UpCamera")->GetComponent<VirtualCamera>();
        s.MoveToRunner(*root);
        s.rig.Frame();
        EXPECT_EQ(camera->Priority(), PassiveTrap::RaisedPriority);
    }
}

}  // namespace
}  // namespace mr
