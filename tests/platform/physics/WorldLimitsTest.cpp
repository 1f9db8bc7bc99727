#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "PhysicsTestKit.h"
#include "platform/log/Log.h"
#include "platform/math/WorldLimits.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneBuilder.h"

namespace mr {
namespace {

using test::ContactLog;
using test::PhysicsScene;

class TempSceneFile {
public:
    explicit TempSceneFile(const std::string& objects) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mr-limits-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temp folder from " + pattern);
        }
        _dir = pattern;
        std::ofstream(_dir / "scene.json") << R"({"objects": )" + objects + "}";
    }
    ~TempSceneFile() { std::filesystem::remove_all(_dir); }
    std::string File() const { return (_dir / "scene.json").string(); }

private:
    std::filesystem::path _dir;
};

// Huge but finite numbers passed the float range check and reached Bullet, whose box tree then
// freed memory twice (a coin's radius of 1e13). Each is refused with the file, the object path
// and the field; the limits themselves load.
TEST(PhysicsWorldLimits, SceneFileSizesAndPlacesBeyondTheWorldAreRefused) {
    struct Case {
        const char* Object;  // one object of the "Track" root
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases = {
        {R"({"name": "Coin", "components": [{"type": "SphereCollider", "_radius": 1e13}]})",
         {"object \"Track/Coin\"", "SphereCollider._radius", "out of range"}},
        {R"({"name": "Wall", "components": [{"type": "BoxCollider", "_size": [1, 1e13, 1]}]})",
         {"object \"Track/Wall\"", "BoxCollider._size", "out of range"}},
        {R"({"name": "Wall", "components": [{"type": "BoxCollider", "_center": [0, 0, 3e5]}]})",
         {"object \"Track/Wall\"", "BoxCollider._center", "out of range"}},
        {R"({"name": "Pole", "components": [{"type": "CapsuleCollider", "_height": 1e6}]})",
         {"object \"Track/Pole\"", "CapsuleCollider._height", "out of range"}},
        {R"({"name": "Pole", "components": [{"type": "CapsuleCollider", "_radius": -1}]})",
         {"object \"Track/Pole\"", "CapsuleCollider._radius", "out of range"}},
        {R"({"name": "Enemy", "components": [{"type": "CharacterController", "_radius": 1e13}]})",
         {"object \"Track/Enemy\"", "CharacterController._radius", "out of range"}},
        {R"({"name": "Far", "position": [0, 0, 1e13]})",
         {"object \"Track/Far\"", "field position", "out of range"}},
        {R"({"name": "Wide", "scale": [1e5, 1, 1]})",
         {"object \"Track/Wide\"", "field scale", "out of range"}},
        {R"({"name": "Wide", "scale": [1e38, 1, 1]})",
         {"object \"Track/Wide\"", "field scale", "out of range"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Object);
        TempSceneFile scene(std::string(R"([{"name": "Track", "children": [)") + c.Object + "]}]");
        World world;
        try {
            world.LoadSceneFileNow(scene.File());
            ADD_FAILURE() << "loaded";
        } catch (const SceneFileError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(scene.File()), std::string::npos) << what;
            for (const std::string& part : c.Expected) {
                EXPECT_NE(what.find(part), std::string::npos) << what;
            }
        }
        EXPECT_TRUE(world.Roots().empty());
    }

    TempSceneFile atLimits(R"([{"name": "Edge", "position": [100000, -100000, 0],
        "scale": [10000, 1, 1], "components": [
        {"type": "BoxCollider", "_size": [10000, -10000, 1], "_center": [0, 0, -100000]},
        {"type": "SphereCollider", "_radius": 5000},
        {"type": "CapsuleCollider", "_radius": 0, "_height": 10000}]}])");
    World world;
    world.LoadSceneFileNow(atLimits.File());
    ASSERT_NE(world.FindObject("Edge"), nullptr);
    world.Frame(1.0f / 60.0f);
}

// Volumes placed or sized by code beyond the world: Bullet gets them at the world's edge and
// no wider than its limit, so its trees stay sound; each is logged once.
TEST(PhysicsWorldLimits, VolumesPutOutOfTheWorldByCodeAreHeldAtItsEdge) {
    constexpr float Inf = std::numeric_limits<float>::infinity();
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* What;
        Vec3 Position;
        Vec3 Scale;
        float Radius;
        bool Outside;  // the volume's centre is out of the world (or not a number)
    };
    const std::vector<Case> cases = {
        {"radius 1e13", Vec3(0.0f), Vec3(1.0f), 1e13f, false},
        {"scale 1e30", Vec3(0.0f), Vec3(1e30f), 0.5f, false},
        {"infinite scale", Vec3(0.0f), Vec3(Inf, 1, 1), 0.5f, true},  // 0 × ∞ centre
        {"position 1e30", Vec3(1e30f, 0, 0), Vec3(1.0f), 0.5f, true},
        {"NaN position", Vec3(NaN, 0, 0), Vec3(1.0f), 0.5f, true},
        {"everything at once", Vec3(-1e30f, NaN, Inf), Vec3(NaN, 1e30f, -Inf), 1e13f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        PhysicsScene s;
        LogCapture log;
        // Enough new volumes in one frame for the tree to be rebuilt from the top: the
        // rebuild is where the oversized boxes corrupted memory.
        std::vector<SphereCollider*> spheres;
        for (int i = 0; i < 40; ++i) {
            auto* sphere = s.Add<SphereCollider>("Coin" + std::to_string(i), c.Position);
            sphere->GetTransform().SetLocalScale(c.Scale);
            sphere->SetRadius(c.Radius);
            sphere->SetIsTrigger(i % 2 == 0);
            spheres.push_back(sphere);
        }
        auto* body = s.Add<SphereCollider>("Ball", Vec3(0, 10, 0));
        body->GetObject().AddComponent<Rigidbody>();
        s.Frames(3);
        for (SphereCollider* sphere : spheres) {
            if (!c.Outside) {
                EXPECT_LE(sphere->Bounds().Size().x, limits::MaxExtent * 1.01f);
            }
        }
        int errors = 0;
        for (const auto& line : log.Lines()) {
            errors += line.Level == Log::Level::Error &&
                      line.Text.find("out of the physics world") != std::string::npos;
        }
        EXPECT_EQ(errors, c.Outside ? 40 : 0);
        for (SphereCollider* sphere : spheres) {
            sphere->GetObject().SetActive(false);
        }
        s.Frames(1);
    }
}

// A volume held at the edge works again when code brings it back, and says so only once per
// trip out.
TEST(PhysicsWorldLimits, AVolumeBroughtBackMeetsOthersAgain) {
    PhysicsScene s;
    LogCapture log;
    auto* trigger = s.Add<BoxCollider>("Gate", Vec3(0, 0, 5));
    trigger->SetIsTrigger(true);
    auto* gateLog = trigger->GetObject().AddComponent<ContactLog>();
    auto* runner = s.Add<SphereCollider>("Runner", Vec3(0, 0, 0));
    runner->GetObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
    Transform& t = runner->GetTransform();
    for (int i = 0; i < 3; ++i) {
        t.SetPosition(Vec3(0, 0, 1e30f + static_cast<float>(i) * 1e29f));
        s.Frames(1);
    }
    EXPECT_EQ(gateLog->Count("Enter"), 0);
    t.SetPosition(Vec3(0, 0, 5));
    s.Frames(1);
    EXPECT_EQ(gateLog->Count("Enter"), 1);
    int errors = 0;
    for (const auto& line : log.Lines()) {
        errors += line.Text.find("Runner: moved out of the physics world") != std::string::npos;
    }
    EXPECT_EQ(errors, 2);  // the body and its volume, once each
}

// A dynamic body thrown out of the world stops at its edge; one thrown so fast that Bullet
// takes it out of its simulation stops where it is and takes part again; a motion that is not
// a number is refused before it reaches Bullet.
TEST(PhysicsWorldLimits, BodiesThrownOutOfTheWorldStop) {
    struct Case {
        float Speed;
        float StopsAt;
        const char* Said;
    };
    for (const Case& c : {Case{1e6f, limits::MaxCoordinate, "Ball: moved out of the physics world"},
                          Case{1e30f, 0.0f, "Ball: moved too fast for the physics world"}}) {
        SCOPED_TRACE(c.Speed);
        PhysicsScene s;
        LogCapture log;
        auto* ball = s.Add<SphereCollider>("Ball", Vec3(0, 0, 0));
        auto* body = ball->GetObject().AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        s.Frames(1);
        body->SetVelocity(Vec3(c.Speed, 0, 0));
        s.Frames(10);
        EXPECT_FLOAT_EQ(ball->GetTransform().Position().x, c.StopsAt);
        EXPECT_EQ(body->Velocity(), Vec3(0.0f));
        EXPECT_TRUE(log.Contains(c.Said));
        // Back in play: a sane push moves it again.
        body->SetVelocity(Vec3(-60.0f, 0, 0));
        s.Frames(1);
        EXPECT_LT(ball->GetTransform().Position().x, c.StopsAt);
    }

    PhysicsScene s;
    auto* body = s.Add<SphereCollider>("Ball", Vec3(0.0f))->GetObject().AddComponent<Rigidbody>();
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(body->SetVelocity(Vec3(NaN, 0, 0)), std::invalid_argument);
    EXPECT_THROW(body->SetAngularVelocity(Vec3(0, NaN, 0)), std::invalid_argument);
    EXPECT_THROW(body->AddForce(Vec3(0, 0, std::numeric_limits<float>::infinity())),
                 std::invalid_argument);
}

}  // namespace
}  // namespace mr
