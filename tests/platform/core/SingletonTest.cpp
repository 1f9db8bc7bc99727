/*
 * Checks that a singleton component keeps one instance, survives a scene change by default, and
 * gives up its place when destroyed. Solo counts its OnAwake calls, so a rejected duplicate is
 * told apart from an accepted instance by a count of zero. The fixture's scene load writes a small
 * JSON file and replaces the current scene with it. The instance is shared by the whole class, so
 * each step depends on what earlier steps left in place.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "platform/core/Singleton.h"
#include "platform/core/World.h"
#include "platform/serialization/JsonFields.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

class Solo final : public Singleton<Solo> {
    MR_COMPONENT(Solo)

public:
    int Awakened = 0;

protected:
    void OnAwake() override { ++Awakened; }
};

class SingletonTest : public testing::Test {
protected:
    // Replaces the scene with one empty object.
    void LoadOtherScene() {
        std::filesystem::path file = folder.Path() / "Other.json";
        std::ofstream(file) << R"({"objects": [{"name": "Track"}]})";
        world.LoadSceneFileNow(file.string());
    }

    test::TempDir folder;
    // Declared after the folder, so the world is destroyed before the folder object.
    World world;
};

TEST_F(SingletonTest, TheFirstInstanceStaysAcrossScenesAndALaterOneRemovesItself) {
    SceneObject* parent = world.CreateObject("Systems");
    Solo* first = world.CreateObject("Solo", parent)->AddComponent<Solo>();
    EXPECT_EQ(first, Solo::Instance());
    EXPECT_EQ(1, first->Awakened);
    // Only roots can be kept: the instance left its parent.
    EXPECT_EQ(nullptr, first->GetObject().Parent());

    Solo* second = world.CreateObject("Copy")->AddComponent<Solo>();
    // The copy is refused before OnAwake runs; the frame then removes the component but leaves its
    // object.
    EXPECT_EQ(0, second->Awakened);
    world.Frame(Frame60);
    EXPECT_EQ(first, Solo::Instance());
    ASSERT_NE(nullptr, world.FindObject("Copy"));
    EXPECT_EQ(nullptr, world.FindObject("Copy")->GetComponent<Solo>());

    LoadOtherScene();
    EXPECT_EQ(first, Solo::Instance());
    EXPECT_EQ(nullptr, world.FindObject("Systems"));
    EXPECT_EQ(1, first->Awakened);

    world.Destroy(&first->GetObject());
    world.Frame(Frame60);
    EXPECT_EQ(nullptr, Solo::Instance());
    // Once the first instance is freed the place is open again, so a newcomer is accepted and
    // awakened.
    Solo* next = world.CreateObject("Next")->AddComponent<Solo>();
    EXPECT_EQ(next, Solo::Instance());
    EXPECT_EQ(1, next->Awakened);
}

TEST_F(SingletonTest, WithKeepingSwitchedOffTheInstanceEndsWithItsScene) {
    SceneObject* object = world.CreateObject("Solo");
    // Adding the component to an inactive object defers its creation notices, so the loaded field
    // is set before the component decides whether to be kept.
    object->SetActive(false);
    Solo* solo = object->AddComponent<Solo>();
    LoadContext context;
    LoadFields(*solo, Json{{"_keepAcrossScenes", false}}, context);
    object->SetActive(true);
    EXPECT_EQ(solo, Solo::Instance());

    LoadOtherScene();
    EXPECT_EQ(nullptr, Solo::Instance());
}

}  // namespace
}  // namespace mr
