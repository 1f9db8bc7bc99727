#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/boot/GameLayers.h"
#include "platform/camera/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/scene/SceneList.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "player/health/PlayerHealthDisplay.h"

namespace mr {
namespace {

// Level 1 played in this process with the steered run of the first-level script: the
// player's display shows the health the level installed in the player (not a plain one made
// before it), above the runner and facing the scene's camera, every frame until it hides; it
// comes back down from the rage height when the rage evolution ends.
TEST(PlayerHealthDisplayInLevel, ShowsThePlayersHealthAboveTheRunnerFacingTheCamera) {
    MemoryKeyValueStore store;
    World world(GameWorldOptions(&store, 7));
    world.SetSceneList(SceneList::LoadDefault());
    const auto script = std::filesystem::path(MR_SOURCE_DATA_DIR).parent_path() / "tests" / "e2e" /
                        "data" / "FirstLevel.jsonl";
    world.Require<Input>().SetSource(InputScript::Load(script));
    world.LoadSceneNow(0);
    int checked = 0;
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
        const Vec3 above = display->GetTransform().Position() - player->GetTransform().Position();
        ASSERT_GT(above.y, 2.0f) << frame;
        // Raised to the rage height only while the rage evolution lasts.
        if (!player->IsRange()) {
            ASSERT_LT(above.y, 5.0f) << frame;
        }
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

}  // namespace
}  // namespace mr
