// Template files: the input is read as a template's text and instantiated under a scene
// object; a bad template is refused with an error, never a crash, and leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "FuzzData.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scene/Template.h"
#include "platform/serialization/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mr::fuzz::UseGameData();
    mr::Log::SetMinimumLevel(mr::Log::Level::Error);
    mr::Json root;
    try {
        root = mr::ParseJsonText(mr::fuzz::Text(data, size));
    } catch (const mr::JsonTextError&) {
        return 0;
    }
    if (!root.is_object()) {
        return 0;  // refused by the template reader
    }
    // Made directly rather than through Template::Load, whose cache would keep every input.
    auto source = std::make_shared<const mr::Template>("Fuzz", "fuzz.json", std::move(root));
    mr::World world;
    mr::SceneObject* parent = world.CreateObject("Parent");
    try {
        world.Instantiate(*source, parent);
        world.Frame(1.0f / 60.0f);
    } catch (const std::runtime_error&) {
        world.Frame(1.0f / 60.0f);  // a refused copy is freed at the end of the frame
        if (parent->GetTransform().ChildCount() != 0) {
            std::abort();
        }
    }
    world.Quit();
    return 0;
}
