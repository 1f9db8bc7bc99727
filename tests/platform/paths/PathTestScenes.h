#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/paths/PathCreator.h"

namespace mr::test {

// An S-bend that also climbs: curvature everywhere, radius well above 4 units.
inline BezierPath CurvedPath() {
    return BezierPath::Through(
        {{0, 0, 0}, {0, 0, 10}, {6, 1, 20}, {16, 2, 25}, {26, 2, 22}, {34, 1, 28}});
}

// A straight path of `length` from `start` along +Z.
inline BezierPath Straight(Vec3 start, float length) {
    Vec3 step{0.0f, 0.0f, length / 3.0f};
    return BezierPath({start, start + step, start + 2.0f * step, start + 3.0f * step});
}

// A new object `name` carrying a PathCreator with `bezier`, placed at `position` turned by
// `euler` (degrees).
inline PathCreator* AddPath(World& world, const std::string& name, BezierPath bezier,
                            Vec3 position = Vec3(0.0f), Vec3 euler = Vec3(0.0f)) {
    SceneObject* object = world.CreateObject(name);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(Rotation::FromEuler(euler));
    auto* path = object->AddComponent<PathCreator>();
    path->SetBezier(std::move(bezier));
    return path;
}

// A scene file in a fresh temporary folder, removed with the object.
class SceneFile {
public:
    explicit SceneFile(const std::string& json) {
        std::string pattern = (std::filesystem::temp_directory_path() / "mr-scene-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        _folder = pattern;
        _file = _folder / "Scene.json";
        std::ofstream(_file) << json;
    }
    ~SceneFile() { std::filesystem::remove_all(_folder); }
    SceneFile(const SceneFile&) = delete;
    SceneFile& operator=(const SceneFile&) = delete;

    std::string Path() const { return _file.string(); }

private:
    std::filesystem::path _folder;
    std::filesystem::path _file;
};

}  // namespace mr::test
