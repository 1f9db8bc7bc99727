/*
 * Checks that colliders and rigid bodies take their fields from a scene file, and that a bad value
 * is refused with a useful message. Each test writes its JSON through TempScene, loads it into a
 * new World and inspects either the components or the error.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneBuilder.h"

namespace mr {
namespace {

// A scene file in a fresh temp folder, removed afterwards.
class TempScene {
public:
    explicit TempScene(const std::string& objects) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mr-physics-scene-XXXXXX").string();
        // mkdtemp writes the folder's real name over the X's, so it needs the string's own
        // writable buffer, and pattern holds the final path afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temp folder from " + pattern);
        }
        _dir = pattern;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before a test loads it.
        std::ofstream(_dir / "scene.json") << R"({"objects": )" + objects + "}";
    }
    ~TempScene() { std::filesystem::remove_all(_dir); }
    std::string File() const { return (_dir / "scene.json").string(); }

private:
    std::filesystem::path _dir;
};

TEST(PhysicsSceneFile, VolumesAndBodiesLoadTheirFields) {
    TempScene scene(R"([{"name": "Gate", "layer": 7, "components": [
        {"type": "BoxCollider", "_isTrigger": true, "_center": [0, 1, 0], "_size": [2, 2, 0.5]},
        {"type": "CapsuleCollider", "_radius": 0.3, "_height": 1.5, "_direction": "Z"},
        {"type": "Rigidbody", "_mass": 3, "_isKinematic": true, "_useGravity": false}]}])");
    World world;
    world.LoadSceneFileNow(scene.File());
    SceneObject* gate = world.FindObject("Gate");
    ASSERT_NE(gate, nullptr);
    auto* box = gate->GetComponent<BoxCollider>();
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(box->Center(), Vec3(0, 1, 0));
    EXPECT_EQ(box->Size(), Vec3(2, 2, 0.5f));
    auto* capsule = gate->GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->Direction(), CapsuleDirection::Z);
    EXPECT_FLOAT_EQ(capsule->Height(), 1.5f);
    auto* body = gate->GetComponent<Rigidbody>();
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FLOAT_EQ(body->Mass(), 3.0f);
    // The body comes last in the file, after both colliders, and the box must still end up
    // attached to it.
    EXPECT_EQ(box->AttachedBody(), body);
    EXPECT_FLOAT_EQ(box->Bounds().Size().z, 0.5f);
}

TEST(PhysicsSceneFile, BadCapsuleDirectionIsRefusedNamingTheField) {
    // A whole number, an unknown letter and a fraction, each pasted into the JSON as written,
    // hence the escaped quotes around the letter.
    for (const char* direction : {"4", "\"W\"", "1.5"}) {
        SCOPED_TRACE(direction);
        TempScene scene(std::string(R"([{"name": "Pillar", "components": [
            {"type": "CapsuleCollider", "_direction": )") +
                        direction + "}]}]");
        World world;
        try {
            world.LoadSceneFileNow(scene.File());
            // Reached only if the load returns normally, which would mean the bad value was
            // accepted.
            ADD_FAILURE() << "loaded";
        } catch (const SceneFileError& e) {
            EXPECT_NE(std::string(e.what()).find("_direction"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Pillar"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace mr
