#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/boot/GameLayers.h"
#include "platform/camera/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/scene/SceneList.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "player/health/PlayerHealthDisplay.h"
#include "render/CameraMatrices.h"

namespace mr {
namespace {

// The display's height in its own units (the template's RectTransform).
constexpr float DisplayHeight = 0.62f;

// Where a world point lands on the picture of `camera`, in GL's -1..1 (y up).
Vec2 OnPicture(const Camera& camera, const Vec3& point) {
    CameraView view;
    view.Position = camera.GetTransform().Position();
    view.Rotation = camera.GetTransform().Rotation();
    view.FieldOfView = camera.FieldOfView();
    view.Near = camera.NearClip();
    view.Far = camera.FarClip();
    const Vec4 clip = ProjectionMatrix(view, 16.0f / 9.0f) * ViewMatrix(view) * Vec4(point, 1.0f);
    return Vec2(clip) / clip.w;
}

// Level 1 played in this process with the steered run of the first-level script: the
// player's display shows the health the level installed in the player (not a plain one made
// before it), facing the scene's camera, every frame until it hides. In the run it sits on the
// picture below the runner's feet, rage or not, so it covers neither the runner nor the gates
// (which stand ahead on the ground and so show above the feet); in the boss fight, seen from
// the side, over the runner's head (a first form stands about 2 units tall); inside the
// picture throughout.
TEST(PlayerHealthDisplayInLevel, ShowsThePlayersHealthClearOfTheRunnerFacingTheCamera) {
    MemoryKeyValueStore store;
    World world(GameWorldOptions(&store, 7));
    world.SetSceneList(SceneList::LoadDefault());
    const auto script = std::filesystem::path(MR_SOURCE_DATA_DIR).parent_path() / "tests" / "e2e" /
                        "data" / "FirstLevel.jsonl";
    world.Require<Input>().SetSource(InputScript::Load(script));
    world.LoadSceneNow(0);
    int checked = 0, run = 0, fight = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        world.Frame(1.0f / 60.0f);
        auto* display = world.FindFirstActive<PlayerHealthDisplay>();
        auto* player = world.FindFirstActive<Player>();
        if (display == nullptr || player == nullptr || frame < 2) {
            continue;
        }
        ASSERT_EQ(&player->Health(), display->Health()) << frame;
        ASSERT_EQ(std::to_string(player->Health().CurrentValue()), display->HealthValue()->Text())
            << frame;
        auto* camera = world.FindFirstActive<Camera>();
        ASSERT_NE(nullptr, camera);
        ASSERT_EQ(&camera->GetObject(), display->Camera());
        const Transform& placed = display->GetTransform();
        const float halfHeight = 0.5f * DisplayHeight * placed.LossyScale().y;
        const Vec2 top = OnPicture(*camera, placed.Position() + placed.Up() * halfHeight);
        const Vec2 bottom = OnPicture(*camera, placed.Position() - placed.Up() * halfHeight);
        const Vec2 feet = OnPicture(*camera, player->GetTransform().Position());
        const Vec2 head = OnPicture(*camera, player->GetTransform().Position() + Vec3(0, 2.2f, 0));
        if (display->PlacedForFight()) {
            ASSERT_GT(bottom.y, head.y) << frame;
            ASSERT_LT(top.y, 1.0f) << frame;
            ++fight;
        } else {
            ASSERT_LT(top.y, feet.y) << frame << (player->IsRange() ? " in rage" : "");
            ASSERT_GT(bottom.y, -1.0f) << frame;
            ++run;
        }
        ++checked;
    }
    EXPECT_GT(checked, 300);
    EXPECT_GT(run, 300);
    EXPECT_GT(fight, 60);
}

}  // namespace
}  // namespace mr
