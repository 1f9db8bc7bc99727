#include <gtest/gtest.h>

#include "frame/boot/GameLayers.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Template.h"

namespace mr {
namespace {

// A copy of a game template under an inactive shelf: its layers, none of its components run.
SceneObject& Shelved(World& world, const char* name) {
    SceneObject* shelf = world.CreateObject("Shelf");
    shelf->SetActive(false);
    return *world.Instantiate(*Template::Load(name), shelf);
}

// The game's templates sit on the layers the table keeps apart: an enemy's ragdoll bones
// never touch its own figure, and no boss part or body touches the finisher wall's pieces.
TEST(GameLayers, EnemyBonesAndBossPartsSitOnLayersApartFromWhatTheyMustNotPush) {
    World world(GameWorldOptions(nullptr, 0));
    const PhysicsLayers& layers = world.Layers();
    for (const char* enemy : {"Enemies/Pursuer", "Enemies/Patroller"}) {
        SCOPED_TRACE(enemy);
        // The figure is the object with the mover.
        const auto movers =
            Shelved(world, enemy).GetComponentsInChildren<CharacterController>(true);
        ASSERT_EQ(movers.size(), 1u);
        SceneObject& figure = movers[0]->GetObject();
        const auto bones = figure.GetComponentsInChildren<Rigidbody>(true);
        ASSERT_FALSE(bones.empty());
        for (Rigidbody* bone : bones) {
            EXPECT_EQ(layers.NameOf(bone->GetObject().Layer()), "EnemyBones");
            EXPECT_FALSE(layers.Collide(figure.Layer(), bone->GetObject().Layer()));
        }
        EXPECT_EQ(layers.NameOf(figure.Layer()), "EnemyFigure");
    }
    const int piece = Shelved(world, "Finisher/WallPiece").Layer();
    EXPECT_EQ(layers.NameOf(piece), "WallPiece");
    for (const char* boss :
         {"Bosses/CinderHuskBoss", "Bosses/ClockworkBruteBoss", "Bosses/StormHoundBoss"}) {
        SCOPED_TRACE(boss);
        SceneObject& root = Shelved(world, boss);
        // A compound body's collisions are filtered by the layer of the body's own object.
        const auto bodies = root.GetComponentsInChildren<Rigidbody>(true);
        ASSERT_FALSE(bodies.empty());
        for (Rigidbody* body : bodies) {
            EXPECT_FALSE(layers.Collide(piece, body->GetObject().Layer()))
                << body->GetObject().Path();
        }
        const auto parts = root.GetComponentsInChildren<Collider>(true);
        ASSERT_FALSE(parts.empty());
        for (Collider* part : parts) {
            if (part->IsTrigger()) {
                continue;  // sensing volumes, not the body the pieces could push
            }
            EXPECT_FALSE(layers.Collide(piece, part->GetObject().Layer()))
                << part->GetObject().Path();
        }
    }
}

}  // namespace
}  // namespace mr
