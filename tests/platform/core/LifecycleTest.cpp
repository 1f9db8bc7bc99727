#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/log/Log.h"

namespace mr {
namespace {

using test::AddRecorder;
using test::Only;
using test::Recorder;
using Journal = std::vector<std::string>;

constexpr float Frame60 = 1.0f / 60.0f;

TEST(Lifecycle, CreationEnableStartUpdateOrder) {
    Journal j;  // outlives the world, which notifies on destruction
    World world;
    SceneObject* a = world.CreateObject("A");
    AddRecorder(a, j);
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable"}));
    world.Frame(Frame60);
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
    j.clear();
    world.Frame(Frame60);
    // No fixed step yet: 2/60 s < 0.02 s * 2.
    EXPECT_EQ(Only(j, "Start"), Journal{});
    EXPECT_EQ(Only(j, "Update").size(), 1u);
}

TEST(Lifecycle, FixedStepsCatchUpWithFrameTime) {
    Journal j;  // outlives the world, which notifies on destruction
    World world;
    AddRecorder(world.CreateObject("A"), j)->RecordFixedUpdate = true;
    world.Frame(0.05f);  // two full steps of 0.02 s, 0.01 s carried
    EXPECT_EQ(Only(j, "FixedUpdate").size(), 2u);
    j.clear();
    world.Frame(0.01f);
    EXPECT_EQ(Only(j, "FixedUpdate").size(), 1u);
}

TEST(Lifecycle, InactiveObjectDefersCreationUntilFirstActivation) {
    Journal j;  // outlives the world, which notifies on destruction
    World world;
    SceneObject* parent = world.CreateObject("P");
    SceneObject* child = world.CreateObject("C", parent);
    parent->SetActive(false);
    AddRecorder(child, j);
    world.Frame(Frame60);
    EXPECT_TRUE(j.empty());
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"C.Awake", "C.OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    // Creation happens once; enable and disable follow every change.
    EXPECT_EQ(j, (Journal{"C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable"}));
}

TEST(Lifecycle, ChildThatIsInactiveItselfStaysQuietWhenParentActivates) {
    Journal j;  // outlives the world, which notifies on destruction
    World world;
    SceneObject* parent = world.CreateObject("P");
    SceneObject* child = world.CreateObject("C", parent);
    AddRecorder(child, j);
    child->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"C.Awake", "C.OnEnable", "C.OnDisable"}));
}

TEST(Lifecycle, DisabledComponentIsCreatedButNotStartedOrUpdated) {
    Journal j;  // outlives the world, which notifies on destruction
    World world;
    SceneObject* a = world.CreateObject("A");
    a->SetActive(false);
    Recorder* r = AddRecorder(a, j);
    r->SetEnabled(false);
    a->SetActive(true);
    world.Frame(Frame60);
    EXPECT_EQ(j, (Journal{"A.Awake"}));
    r->SetEnabled(true);
    world.Frame(Frame60);
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST(Lifecycle, DestroyIsDeferredToFrameEndAndHandlesGoNull) {
    Journal j;  // outlives the world, which notifies on destruction
    World world;
    SceneObject* a = world.CreateObject("A");
    SceneObject* child = world.CreateObject("Child", a);
    Recorder* r = AddRecorder(a, j);
    AddRecorder(child, j);
    ObjectRef<SceneObject> objectRef(a);
    ObjectRef<Recorder> componentRef(r);
    ObjectRef<SceneObject> childRef(child);
    world.Frame(Frame60);
    j.clear();
    r->OnUpdate = [&](Recorder& self) {
        self.GetWorld().Destroy(&self.GetObject());
        // Still there for the rest of the frame.
        EXPECT_TRUE(objectRef);
    };
    world.Frame(Frame60);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(childRef);
    // The frame went on (LateUpdate), then disable notices, then destroy notices.
    EXPECT_EQ(j, (Journal{"A.Update", "Child.Update", "A.LateUpdate", "Child.LateUpdate",
                          "A.OnDisable", "Child.OnDisable", "A.OnDestroy", "Child.OnDestroy"}));
    EXPECT_TRUE(world.Roots().empty());
}

TEST(Lifecycle, DestroyWithDelayWaitsForItsTime) {
    Journal j;  // outlives the world, which notifies on destruction
    World world;
    SceneObject* a = world.CreateObject("A");
    AddRecorder(a, j);
    ObjectRef<SceneObject> ref(a);
    world.Destroy(a, 0.1f);
    for (int i = 0; i < 5; ++i) {
        world.Frame(Frame60);
    }
    EXPECT_TRUE(ref);
    world.Frame(Frame60);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, DestroyingOneComponentKeepsItsObject) {
    Journal j;  // outlives the world, which notifies on destruction
    World world;
    SceneObject* a = world.CreateObject("A");
    Recorder* r = AddRecorder(a, j);
    world.Destroy(r);
    EXPECT_TRUE(r->IsDestroyRequested());
    world.Frame(Frame60);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(world.Roots().size(), 1u);
}

TEST(Lifecycle, HandleOfAFreedObjectStaysNullWhenTheSlotIsReused) {
    World world;
    SceneObject* a = world.CreateObject("A");
    ObjectRef<SceneObject> ref(a);
    world.Destroy(a);
    world.Frame(Frame60);
    SceneObject* b = world.CreateObject("B");  // likely takes the freed slot
    EXPECT_FALSE(ref);
    EXPECT_EQ(ObjectRef<SceneObject>(b).Get(), b);
}

TEST(Lifecycle, EarlierExecutionOrderRunsItsCreationFirstInABuiltBatch) {
    Journal j;  // outlives the world, which notifies on destruction
    World world;
    Recorder::SharedJournal = &j;
    // A copy delivers its notices as one batch, as a scene load does.
    SceneObject* source = world.CreateObject("Source");
    world.CreateObject("First", source)->AddComponent<Recorder>();
    world.CreateObject("Boot", source)->AddComponent<Recorder>()->Order = -100;
    j.clear();
    world.Instantiate(*source, nullptr);
    Recorder::SharedJournal = nullptr;
    EXPECT_EQ(j, (Journal{"Boot.Awake", "Boot.OnEnable", "First.Awake", "First.OnEnable"}));
}

class Thrower : public Component {
    MR_COMPONENT(Thrower)
public:
    int Updates = 0;

protected:
    void Update() override {
        ++Updates;
        throw std::runtime_error("broken data");
    }
};

TEST(Lifecycle, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    Journal j;  // outlives the world, which notifies on destruction
    World world;
    SceneObject* bad = world.CreateObject("Bad");
    auto* thrower = bad->AddComponent<Thrower>();
    AddRecorder(world.CreateObject("Good"), j);
    LogCapture log;
    world.Frame(Frame60);
    world.Frame(Frame60);
    EXPECT_EQ(thrower->Updates, 2);
    EXPECT_EQ(Only(j, "Update").size(), 2u);
    EXPECT_EQ(Only(j, "LateUpdate").size(), 2u);
    ASSERT_TRUE(log.Contains("Bad (Thrower) Update: broken data"));
}

TEST(Lifecycle, QuitNotifiesEveryComponentThenDestroys) {
    Journal j;  // outlives the world, which notifies on destruction
    World world;
    AddRecorder(world.CreateObject("A"), j);
    world.Frame(Frame60);
    j.clear();
    world.Quit();
    EXPECT_EQ(j, (Journal{"A.OnApplicationQuit", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_TRUE(world.Roots().empty());
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Journal j;  // outlives the world, which notifies on destruction
    World world;
    SceneObject* a = world.CreateObject("A");
    Recorder* r = AddRecorder(a, j);
    world.Frame(Frame60);
    j.clear();
    r->OnUpdate = [&](Recorder& self) {
        self.OnUpdate = nullptr;
        AddRecorder(self.GetWorld().CreateObject("B"), j);
    };
    world.Frame(Frame60);
    EXPECT_EQ(j, (Journal{"A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate"}));
    j.clear();
    world.Frame(Frame60);
    EXPECT_EQ(Only(j, "Start"), (Journal{"B.Start"}));
}

}  // namespace
}  // namespace mr
