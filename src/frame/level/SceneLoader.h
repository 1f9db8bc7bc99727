#pragma once

#include "frame/level/ISceneLoader.h"

namespace mr {

class World;

// Scene loads through the world's end-of-frame request. The world must outlive the loader
// (loaders belong to scene components, which the world outlives).
class SceneLoader final : public ISceneLoader {
public:
    explicit SceneLoader(World& world) : _world(world) {}

    void LoadScene(int index) override;
    void LoadScene(const std::string& name) override;

private:
    World& _world;
};

}  // namespace mr
