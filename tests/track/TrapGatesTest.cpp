/*
 * Drives a trap gate through a player rig twice per test, once with its button touched first and
 * once with the barrier met while still locked. The first test assembles a minimal gate by hand,
 * and the second loads the game's template. The runner is never moved by the test: the gate is
 * parked far away for one frame, then placed so that its button or its barrier lands on the
 * runner. Both outcomes end with the gate inactive, so the part counts and door positions tell
 * them apart.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Template.h"
#include "player/PlayerRig.h"
#include "track/gates/GateDoor.h"
#include "track/gates/GatePart.h"
#include "track/gates/TrapDisableButton.h"
#include "track/gates/TrapGates.h"

namespace mr {
namespace {

// Pressing the button first unlocks the barrier for good (the door slides, nothing breaks);
// running into it still locked blows its parts away.
TEST(TrapGates, TheButtonUnlocksOtherwiseThePlayerBlowsItApart) {
    for (const bool pressFirst : {true, false}) {
        test::PlayerRig rig(15);
        rig.world.GetTime().SetFixedDeltaTime(test::Frame60);
        rig.runner->AddComponent<SphereCollider>()->SetRadius(0.5f);
        SceneObject* root = rig.world.CreateObject("Trap");
        // Kept inactive until the children, components and fields are all in place, so the gate is
        // first activated as a complete trap.
        root->SetActive(false);
        root->AddComponent<BoxCollider>()->SetIsTrigger(true);
        SceneObject* button = rig.world.CreateObject("Button", root);
        button->GetTransform().SetLocalPosition(Vec3(0.0f, 0.0f, -5.0f));
        button->AddComponent<BoxCollider>()->SetIsTrigger(true);
        button->AddComponent<TrapDisableButton>();
        // Held by ObjectRef because the locked pass destroys this object; the reference then tests
        // false, where a raw pointer would dangle.
        ObjectRef<SceneObject> part = rig.world.CreateObject("Part", root);
        part->GetTransform().SetLocalPosition(Vec3(1.0f, 0.0f, 0.0f));
        part->AddComponent<GatePart>();
        SceneObject* door = rig.world.CreateObject("Door", root);
        door->AddComponent<GateDoor>();
        TrapGates* trap = root->AddComponent<TrapGates>();
        test::SetFields(*trap, {{"_power", 2.0f}, {"_duration", 0.5f}});
        root->SetActive(true);
        const Vec3 away(40.0f, 0.0f, 40.0f);
        root->GetTransform().SetPosition(away);
        rig.Frame();
        const Vec3 runner = rig.runner->GetTransform().Position();
        if (pressFirst) {
            // The button's local z of -5 cancels this +5, which puts the button on the runner and
            // leaves the barrier 5 ahead.
            root->GetTransform().SetPosition(runner + Vec3(0.0f, 0.0f, 5.0f));
            rig.Frame(2);
            EXPECT_FALSE(trap->IsActive());
        }
        root->GetTransform().SetPosition(runner);
        rig.Frame(2);
        EXPECT_FALSE(trap->IsActive());
        EXPECT_EQ(trap->PartCount(), pressFirst ? 1u : 0u);
        rig.Frame(60);
        EXPECT_EQ(static_cast<bool>(part), pressFirst) << "press first " << pressFirst;
        // The door starts at local x 0 and must still be there if the button was never pressed.
        EXPECT_NEAR(door->GetTransform().LocalPosition().x, pressFirst ? -1.0f : 0.0f, 1e-4f);
    }
}

// The game's trap gate: its button sits ahead of the barrier on the right; stepping on it sinks
// the cap, hides the lock and slides both doors off the road, and the barrier then lets the
// player through whole. Without the button, every piece of both doors flies off.
TEST(TrapGates, TheTemplateOpensAtItsButtonOrBreaksIntoItsPieces) {
    for (const bool pressFirst : {true, false}) {
        test::PlayerRig rig(15);
        rig.world.GetTime().SetFixedDeltaTime(test::Frame60);
        rig.runner->AddComponent<SphereCollider>()->SetRadius(0.5f);
        SceneObject* trap = rig.world.Instantiate(*Template::Load("TrapGates"));
        TrapGates* gates = trap->GetComponent<TrapGates>();
        const Vec3 away(40.0f, 0.0f, 40.0f);
        trap->GetTransform().SetPosition(away);
        rig.Frame();
        // An assertion, since the later counts of 6 and 0 mean something only if all six pieces
        // were gathered at the start.
        ASSERT_EQ(gates->PartCount(), 6u);
        const Vec3 runner = rig.runner->GetTransform().Position();
        if (pressFirst) {
            const Vec3 button = trap->Find("Button")->GetTransform().LocalPosition();
            // Subtracting the button's own offset lands it on the runner wherever the template
            // puts it.
            trap->GetTransform().SetPosition(runner - button);
            rig.Frame(40);
            EXPECT_FALSE(gates->IsActive());
            EXPECT_FALSE(trap->Find("Lock")->ActiveSelf());
            EXPECT_NEAR(trap->Find("Button/Cap")->GetTransform().LocalPosition().y, 0.05f, 1e-4f);
            EXPECT_LT(trap->Find("DoorLeft")->GetTransform().LocalPosition().x, -3.0f);
            EXPECT_GT(trap->Find("DoorRight")->GetTransform().LocalPosition().x, 3.0f);
        }
        trap->GetTransform().SetPosition(runner);
        rig.Frame(2);
        EXPECT_FALSE(gates->IsActive());
        EXPECT_EQ(gates->PartCount(), pressFirst ? 6u : 0u);
        rig.Frame(60);
        // Counts the pieces still under the trap, separately from the gate's own tally, after 60
        // more frames.
        const size_t pieces = trap->GetComponentsInChildren<GatePart>().size();
        EXPECT_EQ(pieces, pressFirst ? 6u : 0u) << "press first " << pressFirst;
    }
}

}  // namespace
}  // namespace mr
