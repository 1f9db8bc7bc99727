#include "movement/demo/RestartButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace mr {
namespace {

TEST(RestartButton, AClickAsksForTheActiveSceneAgainByItsBuildIndex) {
    World world;
    world.SetSceneList(SceneList({{"Boot", "Boot.json"}, {"Demo", "Demo.json"}}));
    world.LoadSceneNow(1);
    SceneObject* object = world.CreateObject("Restart");
    Button* button = object->AddComponent<Button>();
    object->AddComponent<RestartButton>();

    button->OnClick.Raise();
    EXPECT_TRUE(world.HasPendingSceneLoad());
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(world.ActiveSceneIndex(), 1);
    EXPECT_EQ(world.FindObject("Restart"), nullptr);  // the scene was built anew

    // A scene opened from a file outside the list has no build index: the click is refused
    // in the log.
    test::TempDir dir;
    const std::filesystem::path outside = dir.Path() / "Demo.json";
    std::filesystem::copy_file(std::string(MR_SOURCE_DATA_DIR) + "/scenes/Demo.json", outside);
    world.LoadSceneFileNow(outside.string());
    SceneObject* again = world.CreateObject("Restart");
    Button* second = again->AddComponent<Button>();
    again->AddComponent<RestartButton>();
    LogCapture log;
    second->OnClick.Raise();
    EXPECT_FALSE(world.HasPendingSceneLoad());
    EXPECT_TRUE(log.Contains("is not in the scene list"));

    // Disabled, it no longer listens.
    again->GetComponent<RestartButton>()->SetEnabled(false);
    EXPECT_EQ(second->OnClick.HandlerCount(), 0u);
}

}  // namespace
}  // namespace mr
