#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace mr {
namespace {

using test::ContactLog;
using test::PhysicsScene;
using Entries = std::vector<std::string>;

// A kinematic runner (sphere of radius 0.5 on a body) and a static trigger box of size 1 at
// z = 5: they overlap while the runner's z is strictly within 1 of 5.
struct RunnerAndBox : PhysicsScene {
    SceneObject* runner = nullptr;
    SceneObject* box = nullptr;
    ContactLog* runnerLog = nullptr;
    ContactLog* boxLog = nullptr;

    RunnerAndBox() {
        auto* sphere = Add<SphereCollider>("Runner", Vec3(0, 0, 0));
        runner = &sphere->GetObject();
        runner->AddComponent<Rigidbody>()->SetIsKinematic(true);
        runnerLog = runner->AddComponent<ContactLog>();
        auto* trigger = Add<BoxCollider>("Box", Vec3(0, 0, 5));
        trigger->SetIsTrigger(true);
        box = &trigger->GetObject();
        boxLog = box->AddComponent<ContactLog>();
    }
    void RunTo(float z) {
        runner->GetTransform().SetPosition(Vec3(0, 0, z));
        Frames(1);
    }
};

TEST(PhysicsTrigger, KinematicRunnerThroughStaticBoxEntersStaysOncePerStepAndLeaves) {
    RunnerAndBox s;
    int inside = 0;
    for (int k = 1; k <= 100; ++k) {
        float z = 0.1f * static_cast<float>(k) + 0.05f;  // never exactly touching
        s.RunTo(z);
        inside += std::abs(z - 5.0f) < 1.0f;
    }
    ASSERT_GT(inside, 10);
    for (auto [log, other] : {std::pair{s.runnerLog, "Box"}, std::pair{s.boxLog, "Runner"}}) {
        ASSERT_EQ(log->Count("Enter"), 1);
        EXPECT_EQ(log->Count("Stay"), inside - 1);  // every step after the entering one
        EXPECT_EQ(log->Count("Exit"), 1);
        EXPECT_EQ(log->Entries.front(), std::string("Enter ") + other);
        EXPECT_EQ(log->Entries.back(), std::string("Exit ") + other);
    }
}

TEST(PhysicsTrigger, EveryStepOfAFrameDeliversItsStay) {
    RunnerAndBox s;
    s.RunTo(5.0f);
    s.world.Frame(3 * PhysicsScene::Step);  // three fixed steps, nothing moves
    EXPECT_EQ(s.boxLog->Entries,
              (Entries{"Enter Runner", "Stay Runner", "Stay Runner", "Stay Runner"}));
}

TEST(PhysicsTrigger, PairKindsThatReport) {
    // Static volumes moved by code and trigger-vs-trigger pairs report too; two solid
    // volumes never give trigger notices.
    struct Case {
        const char* name;
        bool moverTrigger, moverBody, targetTrigger;
        bool reports;
    } cases[] = {
        {"static solid into static trigger", false, false, true, true},
        {"static trigger over static solid", true, false, false, true},
        {"trigger into trigger", true, false, true, true},
        {"kinematic trigger into static solid", true, true, false, true},
        {"solid into solid", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        auto* mover = s.Add<CapsuleCollider>("Mover", Vec3(0, 0, -3));
        mover->SetIsTrigger(c.moverTrigger);
        if (c.moverBody) {
            mover->GetObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
        }
        auto* target = s.Add<BoxCollider>("Target", Vec3(0, 0, 0));
        target->SetIsTrigger(c.targetTrigger);
        auto* log = target->GetObject().AddComponent<ContactLog>();
        s.Frames(1);
        mover->GetTransform().SetPosition(Vec3(0, 0, 0));
        s.Frames(2);
        mover->GetTransform().SetPosition(Vec3(0, 0, 3));
        s.Frames(1);
        const Entries expected =
            c.reports ? Entries{"Enter Mover", "Stay Mover", "Exit Mover"} : Entries{};
        EXPECT_EQ(log->Entries, expected);
    }
}

TEST(PhysicsTrigger, LayerSwitchesSuppressPairs) {
    struct Case {
        int runnerLayer, boxLayer;
        int offA, offB;  // the switched-off pair
        bool reports;
    } cases[] = {
        {7, 8, 7, 8, false}, {7, 8, 8, 7, false},  {7, 7, 7, 7, false},
        {7, 8, 7, 7, true},  {7, 11, 8, 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.runnerLayer << "/" << c.boxLayer << " off " << c.offA << "-" << c.offB);
        RunnerAndBox s;
        s.runner->SetLayer(c.runnerLayer);
        s.box->SetLayer(c.boxLayer);
        auto& physics = s.world.Require<PhysicsWorld>();
        physics.SetLayerCollision(c.offA, c.offB, false);
        EXPECT_TRUE(physics.GetIgnoreLayerCollision(c.offB, c.offA));
        s.RunTo(5.0f);
        EXPECT_EQ(s.boxLog->Count("Enter"), c.reports ? 1 : 0);
    }
}

TEST(PhysicsTrigger, SwitchingALayerPairOffWhileInsideEndsThePair) {
    RunnerAndBox s;
    s.runner->SetLayer(3);
    s.RunTo(5.0f);
    s.world.Require<PhysicsWorld>().SetLayerCollision(3, 0, false);
    s.Frames(1);
    EXPECT_EQ(s.boxLog->Entries, (Entries{"Enter Runner", "Exit Runner"}));
    s.world.Require<PhysicsWorld>().SetLayerCollision(0, 3, true);
    s.Frames(1);
    EXPECT_EQ(s.boxLog->Count("Enter"), 2);
}

TEST(PhysicsTrigger, LayersOutsideTheRangeAreRefused) {
    World world;
    auto& physics = world.Require<PhysicsWorld>();
    EXPECT_THROW(physics.SetLayerCollision(32, 0, false), std::out_of_range);
    EXPECT_THROW(physics.GetLayerCollision(0, -1), std::out_of_range);
}

TEST(PhysicsTrigger, LeavingTheSimulationWhileInsideDeliversExit) {
    enum class How { DeactivateBox, DisableBoxCollider, DestroyBox, DeactivateRunner };
    for (How how :
         {How::DeactivateBox, How::DisableBoxCollider, How::DestroyBox, How::DeactivateRunner}) {
        SCOPED_TRACE(static_cast<int>(how));
        RunnerAndBox s;
        s.RunTo(5.0f);
        ASSERT_EQ(s.runnerLog->Entries, Entries{"Enter Box"});
        switch (how) {
            case How::DeactivateBox:
                s.box->SetActive(false);
                break;
            case How::DisableBoxCollider:
                s.box->GetComponent<BoxCollider>()->SetEnabled(false);
                break;
            case How::DestroyBox:
                s.world.Destroy(s.box);
                break;
            case How::DeactivateRunner:
                s.runner->SetActive(false);
                break;
        }
        s.Frames(2);
        if (how == How::DeactivateRunner) {
            // The inactive runner hears nothing; the box hears the exit.
            EXPECT_EQ(s.boxLog->Entries, (Entries{"Enter Runner", "Exit Runner"}));
            EXPECT_EQ(s.runnerLog->Entries, Entries{"Enter Box"});
            continue;
        }
        if (how == How::DestroyBox) {
            // Destroying takes effect at the end of the next frame, after its step.
            EXPECT_EQ(s.runnerLog->Entries, (Entries{"Enter Box", "Stay Box", "Exit Box"}));
            continue;
        }
        EXPECT_EQ(s.runnerLog->Entries, (Entries{"Enter Box", "Exit Box"}));
        if (how == How::DisableBoxCollider) {
            // The box's object is still active: its other components hear the exit too.
            EXPECT_EQ(s.boxLog->Entries, (Entries{"Enter Runner", "Exit Runner"}));
            s.box->GetComponent<BoxCollider>()->SetEnabled(true);
            s.Frames(1);
            EXPECT_EQ(s.runnerLog->Entries, (Entries{"Enter Box", "Exit Box", "Enter Box"}));
        }
    }
}

TEST(PhysicsTrigger, NoticesReachTheBodysObjectAboveAChildVolume) {
    PhysicsScene s;
    SceneObject* runner = s.world.CreateObject("Runner");
    runner->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* runnerLog = runner->AddComponent<ContactLog>();
    auto* part = s.Add<SphereCollider>("Part", Vec3(0, 0, -5), runner);
    auto* partLog = part->GetObject().AddComponent<ContactLog>();
    auto* box = s.Add<BoxCollider>("Box", Vec3(0, 0, 0));
    box->SetIsTrigger(true);
    auto* boxLog = box->GetObject().AddComponent<ContactLog>();
    s.Frames(1);
    EXPECT_EQ(part->AttachedBody(), runner->GetComponent<Rigidbody>());
    runner->GetTransform().SetPosition(Vec3(0, 0, 5));  // the child comes to z = 0
    s.Frames(1);
    EXPECT_EQ(partLog->Entries, Entries{"Enter Box"});
    EXPECT_EQ(runnerLog->Entries, Entries{"Enter Box"});
    EXPECT_EQ(boxLog->Entries, Entries{"Enter Part"});
}

// Journals the names of the volumes it enters, shared between objects.
class EnterJournal : public Component {
    MR_COMPONENT(EnterJournal)

public:
    std::vector<std::string>* Out = nullptr;

protected:
    void OnTriggerEnter(Collider& other) override { Out->push_back(other.GetObject().Name()); }
};

TEST(PhysicsTrigger, PairsAreDeliveredInCreationOrder) {
    // Three boxes around one moving sphere: notices go out by the boxes' creation order,
    // whatever their places in space.
    PhysicsScene s;
    std::vector<std::string> order;
    for (auto [name, x] : {std::pair{"B1", 0.6f}, std::pair{"B2", -0.6f}, std::pair{"B3", 0.0f}}) {
        s.Add<BoxCollider>(name, Vec3(x, 0, 0))->SetIsTrigger(true);
    }
    auto* sphere = s.Add<SphereCollider>("S", Vec3(0, 0, 10));
    sphere->GetObject().AddComponent<EnterJournal>()->Out = &order;
    s.Frames(1);
    sphere->GetTransform().SetPosition(Vec3(0, 0, 0));
    s.Frames(1);
    EXPECT_EQ(order, (Entries{"B1", "B2", "B3"}));
}

TEST(PhysicsTrigger, StaticVolumesFollowMovedAncestorsAndNewParents) {
    PhysicsScene s;
    SceneObject* cart = s.world.CreateObject("Cart");
    SceneObject* axle = s.world.CreateObject("Axle", cart);
    auto* hook = s.Add<SphereCollider>("Hook", Vec3(0, 0, -5), axle);
    auto* box = s.Add<BoxCollider>("Box", Vec3(0, 0, 0));
    box->SetIsTrigger(true);
    auto* log = box->GetObject().AddComponent<ContactLog>();
    s.Frames(1);
    cart->GetTransform().SetPosition(Vec3(0, 0, 5));  // the grandparent carries the hook in
    s.Frames(1);
    SceneObject* far = s.world.CreateObject("Far");
    far->GetTransform().SetPosition(Vec3(0, 50, 0));
    hook->GetObject().SetParent(far, false);  // same local pose, new world pose
    s.Frames(1);
    EXPECT_EQ(log->Entries, (Entries{"Enter Hook", "Exit Hook"}));
}

// A moved subtree that held no volume is not walked again until that may have changed: a
// volume that arrives in it later, in any way, follows it when it moves on.
TEST(PhysicsTrigger, MovedSubtreesPickUpVolumesThatArriveLater) {
    struct Arrival {
        const char* How;
        // Puts a sphere below `bed`, or readies one there for the change.
        std::function<void(PhysicsScene&, SceneObject& bed)> Before;
        std::function<void(PhysicsScene&, SceneObject& bed)> After;
    };
    const Arrival arrivals[] = {
        {"moved in from elsewhere",
         [](PhysicsScene& s, SceneObject&) { s.Add<SphereCollider>("Hook", Vec3(0, 50, 0)); },
         [](PhysicsScene& s, SceneObject& bed) {
             SceneObject* hook = s.world.FindObject("Hook");
             hook->SetParent(&bed, false);
             hook->GetTransform().SetLocalPosition(Vec3(0));
         }},
        {"added", [](PhysicsScene&, SceneObject&) {},
         [](PhysicsScene& s, SceneObject& bed) {
             s.Add<SphereCollider>("Hook", Vec3(0), &bed)->GetTransform().SetLocalPosition(Vec3(0));
         }},
        {"enabled",
         [](PhysicsScene& s, SceneObject& bed) {
             s.Add<SphereCollider>("Hook", Vec3(0), &bed)->SetEnabled(false);
         },
         [](PhysicsScene& s, SceneObject&) {
             s.world.FindObject("Cart/Bed/Hook")->GetComponent<SphereCollider>()->SetEnabled(true);
         }},
        {"activated",
         [](PhysicsScene& s, SceneObject& bed) {
             s.Add<SphereCollider>("Hook", Vec3(0), &bed)->GetObject().SetActive(false);
         },
         [](PhysicsScene& s, SceneObject&) {
             s.world.FindObject("Cart/Bed/Hook")->SetActive(true);
         }},
    };
    for (const Arrival& arrival : arrivals) {
        SCOPED_TRACE(arrival.How);
        PhysicsScene s;
        auto* box = s.Add<BoxCollider>("Box", Vec3(0, 0, 10));
        box->SetIsTrigger(true);
        auto* log = box->GetObject().AddComponent<ContactLog>();
        SceneObject* cart = s.world.CreateObject("Cart");
        SceneObject* bed = s.world.CreateObject("Bed", cart);
        arrival.Before(s, *bed);
        for (int i = 0; i < 3; ++i) {  // moved while it holds nothing
            cart->GetTransform().SetPosition(Vec3(0, 0, static_cast<float>(i)));
            s.Frames(1);
        }
        arrival.After(s, *bed);
        s.Frames(1);
        cart->GetTransform().SetPosition(Vec3(0, 0, 10));
        s.Frames(1);
        EXPECT_EQ(log->Entries, (Entries{"Enter Hook"}));
    }
}

TEST(PhysicsTrigger, ChangingTriggerToSolidEndsTriggerPairs) {
    RunnerAndBox s;
    s.RunTo(5.0f);
    s.box->GetComponent<BoxCollider>()->SetIsTrigger(false);
    s.Frames(1);
    EXPECT_EQ(s.boxLog->Entries, (Entries{"Enter Runner", "Exit Runner"}));
}

}  // namespace
}  // namespace mr

namespace mr {
namespace {

// A row of trigger boxes added in one go (a scene being built) join the trigger tree together
// at the next frame: a sphere swept along the row enters each of them once, in row order,
// including a box moved and one disabled and enabled again before they joined, and none of
// those that left before.
TEST(PhysicsTrigger, VolumesAddedTogetherAreFoundWhereverTheyEndUp) {
    test::PhysicsScene s;
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 200; ++i) {
        auto* box = s.Add<BoxCollider>("B" + std::to_string(i), Vec3(0, 0, 2.0f * (i + 1)));
        box->SetIsTrigger(true);
        boxes.push_back(box);
    }
    boxes[50]->SetEnabled(false);
    boxes[60]->SetEnabled(false);
    boxes[60]->SetEnabled(true);
    s.world.Destroy(&boxes[70]->GetObject());
    boxes[80]->GetTransform().SetPosition(Vec3(0, 0, 403.0f));  // past the last one
    auto* sphere = s.Add<SphereCollider>("S", Vec3(0, 0, 0));
    sphere->SetRadius(0.25f);
    std::vector<std::string> entered;
    sphere->GetObject().AddComponent<EnterJournal>()->Out = &entered;
    for (int k = 1; k <= 410; ++k) {
        sphere->GetTransform().SetPosition(Vec3(0, 0, static_cast<float>(k)));
        s.Frames(1);
    }
    std::vector<std::string> expected;
    for (int i = 0; i < 200; ++i) {
        if (i != 50 && i != 70 && i != 80) {
            expected.push_back("B" + std::to_string(i));
        }
    }
    expected.push_back("B80");
    EXPECT_EQ(entered, expected);
}

}  // namespace
}  // namespace mr

namespace mr {
namespace {

// Stays go only where a component hears them, so the listeners decide who gets them: the
// body's object above a volume that has none of its own, a listener added while the pair
// lasts (from the next step on), and the listener left when another on its object goes.
TEST(PhysicsTrigger, StaysReachTheListenersOfBothSidesAsTheyComeAndGo) {
    test::PhysicsScene s;
    SceneObject* runner = s.world.CreateObject("Runner");
    runner->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* runnerLog = runner->AddComponent<test::ContactLog>();
    auto* second = runner->AddComponent<test::ContactLog>();
    s.Add<SphereCollider>("Part", Vec3(0, 0, 0), runner);
    auto* box = s.Add<BoxCollider>("Box", Vec3(0, 0, 0));
    box->SetIsTrigger(true);
    s.Frames(3);
    EXPECT_EQ(runnerLog->Entries, (Entries{"Enter Box", "Stay Box", "Stay Box"}));
    auto* boxLog = box->GetObject().AddComponent<test::ContactLog>();
    s.Frames(2);
    EXPECT_EQ(boxLog->Entries, (Entries{"Stay Part", "Stay Part"}));
    s.world.Destroy(second);
    s.Frames(2);  // gone at the end of the first
    box->GetObject().SetActive(false);
    runnerLog->Entries.erase(runnerLog->Entries.begin(), runnerLog->Entries.begin() + 3);
    EXPECT_EQ(runnerLog->Entries,
              (Entries{"Stay Box", "Stay Box", "Stay Box", "Stay Box", "Exit Box"}));
}

}  // namespace
}  // namespace mr

namespace mr {
namespace {

// Takes its stay handler from the journal it derives from.
class InheritedStayLog : public test::ContactLog {
    MR_COMPONENT(InheritedStayLog)
};

// Handles entering only: stays are not its business.
class EnterCounter : public Component {
    MR_COMPONENT(EnterCounter)

public:
    int Enters = 0;

protected:
    void OnTriggerEnter(Collider&) override { ++Enters; }
};

// Stays go to the types that handle them, also when the handler is inherited from a base, and
// a component beside them that handles other notices only still gets those.
TEST(PhysicsTrigger, StaysReachHandlersInheritedFromABase) {
    test::PhysicsScene s;
    auto* sphere = s.Add<SphereCollider>("Runner", Vec3(0, 0, 0));
    SceneObject& runner = sphere->GetObject();
    runner.AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* counter = runner.AddComponent<EnterCounter>();
    auto* inherited = runner.AddComponent<InheritedStayLog>();
    s.Add<BoxCollider>("Box", Vec3(0, 0, 0))->SetIsTrigger(true);
    s.Frames(3);
    EXPECT_EQ(inherited->Entries, (Entries{"Enter Box", "Stay Box", "Stay Box"}));
    EXPECT_EQ(counter->Enters, 1);
}

}  // namespace
}  // namespace mr
