/*
 * Checks what happens when destroy requests overlap, or are made from within destroy notices.
 * World::Destroy only files a request, and a later Frame carries it out after its updates.
 * Recorders write their notices to a journal as "object.notice", while Probes run a test's own
 * code on destruction and write nothing there. ObjectRefs show whether an object has been freed,
 * which a raw pointer could not tell.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/Probes.h"

namespace mr {
namespace {

using test::AddRecorder;
using test::Only;
using test::Probe;
using test::Recorder;
using Journal = std::vector<std::string>;

constexpr float Frame60 = 1.0f / 60.0f;

// B is requested while the frame is already carrying out A's destruction, so handling only the
// requests known at the start would leave B for the next frame. B still gets its Update and
// LateUpdate, since the request comes after them.
TEST(Destroy, DestroyCalledFromAnotherOnDestroyTakesEffectInTheSameFrame) {
    Journal j;
    World world;
    SceneObject* a = world.CreateObject("A");
    SceneObject* b = world.CreateObject("B");
    AddRecorder(b, j);
    a->AddComponent<Probe>()->OnDestroyed = [b](Probe& self) { self.GetWorld().Destroy(b); };
    ObjectRef<SceneObject> bRef(b);
    world.Frame(Frame60);
    world.Destroy(a);
    j.clear();
    world.Frame(Frame60);
    EXPECT_FALSE(bRef);
    EXPECT_EQ(j, (Journal{"B.Update", "B.LateUpdate", "B.OnDisable", "B.OnDestroy"}));
    EXPECT_TRUE(world.Roots().empty());
}

// Each way of naming the same things twice in one frame: every component gets one disable
// and one destroy notice, and everything is freed.
TEST(Destroy, OverlappingRequestsInOneFrameNotifyOnceAndFreeEverything) {
    enum class Order { ParentThenChild, ChildThenParent, ObjectTwice, ComponentThenObject };
    for (Order order : {Order::ParentThenChild, Order::ChildThenParent, Order::ObjectTwice,
                        Order::ComponentThenObject}) {
        SCOPED_TRACE(static_cast<int>(order));
        Journal j;
        World world;
        SceneObject* parent = world.CreateObject("P");
        SceneObject* child = world.CreateObject("C", parent);
        Recorder* parentRecorder = AddRecorder(parent, j);
        AddRecorder(child, j);
        ObjectRef<SceneObject> parentRef(parent);
        ObjectRef<SceneObject> childRef(child);
        switch (order) {
            case Order::ParentThenChild:
                world.Destroy(parent);
                world.Destroy(child);
                break;
            case Order::ChildThenParent:
                world.Destroy(child);
                world.Destroy(parent);
                break;
            case Order::ObjectTwice:
                // The delayed request is still pending when the two immediate ones free the
                // object. Its 0.5 s run out inside the later frame of 1 s.
                world.Destroy(parent, 0.5f);
                world.Destroy(parent);
                world.Destroy(parent);
                break;
            case Order::ComponentThenObject:
                // The recorder is named by its own request and again through its object, yet may
                // be notified only once.
                world.Destroy(parentRecorder);
                world.Destroy(child);
                world.Destroy(parent);
                break;
        }
        world.Frame(Frame60);
        EXPECT_FALSE(parentRef);
        EXPECT_FALSE(childRef);
        // The parent comes first even when the child was requested first: the notices follow the
        // tree, not the order of the requests.
        EXPECT_EQ(Only(j, "OnDisable"), (Journal{"P.OnDisable", "C.OnDisable"}));
        EXPECT_EQ(Only(j, "OnDestroy"), (Journal{"P.OnDestroy", "C.OnDestroy"}));
        EXPECT_TRUE(world.Roots().empty());
        world.Frame(1.0f);  // the delayed request finds nothing
    }
}

// Components and objects added to a doomed tree by its own notices go with it, with their
// notices, and nothing keeps pointing at them.
TEST(Destroy, WhatADestroyNoticeAddsToTheDoomedTreeGoesWithIt) {
    // The journal is declared before the world so that it outlives it, because the Next recorder
    // is still alive when the test ends and the world notifies on destruction.
    Journal j;
    World world;
    SceneObject* a = world.CreateObject("A");
    ObjectRef<Recorder> late;
    ObjectRef<SceneObject> lateChild;
    a->AddComponent<Probe>()->OnDestroyed = [&](Probe& self) {
        late = AddRecorder(&self.GetObject(), j);
        SceneObject* child = self.GetWorld().CreateObject("Late", &self.GetObject());
        AddRecorder(child, j);
        lateChild = child;
    };
    world.Frame(Frame60);
    world.Destroy(a);
    world.Frame(Frame60);
    EXPECT_FALSE(late);
    EXPECT_FALSE(lateChild);
    // The Probe writes nothing to the journal, so "A.OnDestroy" comes from the recorder added
    // during the notice.
    EXPECT_EQ(Only(j, "OnDestroy"), (Journal{"A.OnDestroy", "Late.OnDestroy"}));
    // The next frames walk the world's lists, which must not hold the freed components.
    AddRecorder(world.CreateObject("Next"), j);
    world.Frame(Frame60);
    world.Frame(Frame60);
    // The journal is not cleared in this test, so this also shows that neither late recorder ever
    // received an Update.
    EXPECT_EQ(Only(j, "Update"), (Journal{"Next.Update", "Next.Update"}));
}

TEST(Destroy, QuitAlsoDestroysObjectsThatDestroyNoticesCreate) {
    Journal j;
    World world;
    world.CreateObject("A")->AddComponent<Probe>()->OnDestroyed = [&](Probe& self) {
        AddRecorder(self.GetWorld().CreateObject("Spawned"), j);
    };
    world.Frame(Frame60);
    // Spawned becomes a new root while Quit is already destroying the others, so a single pass
    // over the roots present at the start would miss it.
    world.Quit();
    EXPECT_TRUE(world.Roots().empty());
    EXPECT_EQ(Only(j, "OnDestroy"), (Journal{"Spawned.OnDestroy"}));
}

}  // namespace
}  // namespace mr
