/*
 * Passes both forms of scene request straight to the world, which carries them out.
 */
#include "frame/level/SceneLoader.h"

#include "platform/core/World.h"

namespace mr {

void SceneLoader::LoadScene(int index) {
    _world.RequestSceneLoad(index);
}

void SceneLoader::LoadScene(const std::string& name) {
    _world.RequestSceneLoad(name);
}

}  // namespace mr
