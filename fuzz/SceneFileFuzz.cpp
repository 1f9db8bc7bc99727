// Scene files (and the templates and data assets they name): a bad file is refused with a
// SceneFileError, never a crash, and leaves the world as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzData.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mr::fuzz::UseGameData();
    mr::Log::SetMinimumLevel(mr::Log::Level::Error);
    const auto file = mr::fuzz::InputFile(mr::fuzz::Text(data, size), "scene.json");
    mr::World world;
    try {
        world.LoadSceneFileNow(file.string());
        for (int i = 0; i < 3; ++i) {
            world.Frame(1.0f / 60.0f);
        }
    } catch (const mr::SceneFileError&) {
        if (!world.Roots().empty()) {
            std::abort();  // a refused file leaves nothing behind
        }
    }
    world.Quit();
    return 0;
}
