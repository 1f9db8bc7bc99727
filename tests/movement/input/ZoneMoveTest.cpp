#include <gtest/gtest.h>

#include "movement/input/ZoneMove.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/paths/SplineFollower.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "player/PlayerRig.h"

namespace mr {
namespace {

using test::SetFields;

// Two zones, each with its own camera, and the rig's start monster to enter them.
class ZoneMoveTest : public ::testing::Test {
protected:
    ZoneMoveTest() {
        first = AddZone("ZoneA");
        second = AddZone("ZoneB");
        rig.Frame();
    }
    ZoneMove* AddZone(const std::string& name) {
        auto* camera = rig.world.CreateObject(name + "Camera")->AddComponent<VirtualCamera>();
        camera->SetPriority(30);
        auto* zone = rig.world.CreateObject(name)->AddComponent<ZoneMove>();
        SetFields(*zone, {{"_timeToReset", 0.5}});
        zone->SetCamera(camera);
        return zone;
    }
    static int Priority(ZoneMove* zone) { return zone->Camera()->Priority(); }
    void Seconds(float seconds) { rig.Frame(static_cast<int>(seconds * 60.0f + 0.5f)); }

    test::PlayerRig rig;
    ZoneMove* first = nullptr;
    ZoneMove* second = nullptr;
};

TEST_F(ZoneMoveTest, ResetIsScheduledOnceAndSwitchesTheCameraOff) {
    first->Reset();
    Seconds(0.3f);
    first->Reset();  // already scheduled: does not push the reset back
    EXPECT_TRUE(first->IsReset());
    Seconds(0.1f);
    EXPECT_EQ(30, Priority(first));
    Seconds(0.15f);
    EXPECT_EQ(0, Priority(first));
    EXPECT_FALSE(first->IsReset());
    EXPECT_EQ(30, Priority(second));
}

TEST_F(ZoneMoveTest, AZoneThatKeepsItsCameraOnlyClearsTheSchedule) {
    SetFields(*first, {{"_isDisable", false}});
    first->Reset();
    Seconds(0.6f);
    EXPECT_EQ(30, Priority(first));
    EXPECT_FALSE(first->IsReset());
}

TEST_F(ZoneMoveTest, TheMonsterResetsTheZoneItWasInBefore) {
    rig.boy->OnZoneMoveEnter(*first);
    EXPECT_FALSE(first->IsReset());
    // The same zone again: it is reset, and stays the current zone.
    rig.boy->OnZoneMoveEnter(*first);
    EXPECT_TRUE(first->IsReset());
    EXPECT_EQ(first, rig.boy->CurrentZoneMove());
    rig.boy->OnZoneMoveEnter(*second);
    EXPECT_EQ(second, rig.boy->CurrentZoneMove());
    EXPECT_FALSE(second->IsReset());
    // Setting a zone resets nothing; a new body takes the zone over on evolution.
    rig.boy->SetZoneMove(first);
    EXPECT_FALSE(second->IsReset());
    rig.player->Health().Change(5);
    rig.player->SetNextEvolution(rig.small);
    EXPECT_EQ(first, rig.small->CurrentZoneMove());
}

TEST(ZoneMoveEntry, AMonsterHandsTheViewToTheZoneCameraWhichKeepsItsPace) {
    test::PlayerRig rig;
    rig.boy->GetObject().AddComponent<CapsuleCollider>()->SetIsTrigger(true);
    SceneObject* cameraObject = rig.world.CreateObject("ZoneCamera");
    auto* camera = cameraObject->AddComponent<VirtualCamera>();
    camera->SetPriority(0);
    auto* follower = cameraObject->AddComponent<SplineFollower>();
    follower->SetPath(rig.road->GetComponent<PathCreator>());
    auto zoneAt = [&](const std::string& name, float z) {
        SceneObject* object = rig.world.CreateObject(name);
        object->GetTransform().SetPosition(Vec3(0.0f, 0.0f, z));
        auto* box = object->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize(Vec3(6.0f, 4.0f, 0.5f));
        auto* zone = object->AddComponent<ZoneMove>();
        SetFields(*zone, {{"_priority", 25}});
        zone->SetCamera(camera);
        return zone;
    };
    ZoneMove* zone = zoneAt("Zone", 2.0f);
    // A body without a monster inside a second zone changes nothing.
    ZoneMove* other = zoneAt("Other", 60.0f);
    SceneObject* crate = rig.world.CreateObject("Crate");
    crate->GetTransform().SetPosition(Vec3(0.0f, 0.0f, 60.0f));
    crate->AddComponent<BoxCollider>();
    rig.Frame();
    rig.move->StartLevel();
    rig.Frame(30);  // 4 units at 8 per second: through the zone at 2
    EXPECT_EQ(zone, rig.boy->CurrentZoneMove());
    EXPECT_EQ(25, camera->Priority());
    EXPECT_TRUE(zone->IsFollow());
    EXPECT_FALSE(other->IsFollow());
    EXPECT_FLOAT_EQ(8.0f, follower->FollowSpeed());
    // An evolution with another speed: the zone camera follows the player's new pace.
    rig.player->Health().Change(5);
    rig.player->SetNextEvolution(rig.middle);
    rig.Frame();
    EXPECT_FLOAT_EQ(9.0f, follower->FollowSpeed());
}

}  // namespace
}  // namespace mr
