#include <gtest/gtest.h>

#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/resources/DataFolder.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "player/Player.h"
#include "player/monsters/Monster.h"
#include "player/rage/Rage.h"

namespace mr {
namespace {

// The level scene as the data folder holds it: its meter reaches the rig's bodies without
// wiring, takes over the view with the rig's rage camera and fades the scene's sky.
TEST(RageData, TheLevelsMeterDrivesTheRigsBodiesCameraAndSky) {
    MemoryKeyValueStore store;
    World world{{&store, 0}};
    world.LoadSceneFileNow((DataFolder::Get() / "scenes" / "Level.json").string());
    world.Frame(1.0f / 60.0f);
    Rage* rage = world.FindFirstActive<Rage>();
    Player* player = world.FindFirstActive<Player>();
    ASSERT_NE(rage, nullptr);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CurrentMonster()->Rage(), rage);
    SceneObject* cameraObject = world.FindObject("Player/RageCamera");
    ASSERT_NE(cameraObject, nullptr);
    VirtualCamera* camera = cameraObject->GetComponent<VirtualCamera>();
    EXPECT_EQ(camera->Priority(), 0);

    const Color calmSky =
        world.Require<RenderSettings>().SkyMaterial()->GetColor(RenderSettings::SkyTopColor);
    rage->AddForce(1.0f);
    world.Frame(1.0f / 60.0f);
    EXPECT_TRUE(player->IsRange());
    EXPECT_EQ(camera->Priority(), Rage::RageCameraPriority);
    EXPECT_GT(camera->Priority(), player->MainCamera()->Priority());
    EXPECT_NE(world.Require<RenderSettings>().SkyMaterial()->GetColor(RenderSettings::SkyTopColor),
              calmSky);
}

}  // namespace
}  // namespace mr
