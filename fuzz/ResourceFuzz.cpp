// Data asset files: the input is read as an upgrade rule (through the resource loader) and
// as an animator (a reader of another shape); a bad file is refused with an error naming it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "FuzzData.h"
#include "economy/upgrades/UpgradeRule.h"
#include "platform/animation/AnimatorController.h"
#include "platform/resources/Resources.h"
#include "platform/serialization/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = mr::fuzz::InputFile(mr::fuzz::Text(data, size), "F.json");
    const auto folder = file.parent_path() / "data";
    static const bool made = std::filesystem::create_directories(folder / "resources");
    (void)made;
    std::filesystem::rename(file, folder / "resources" / "Rule.json");
    mr::DataFolder::Set(folder);
    try {
        mr::Resources::Load<mr::UpgradeRule>("Rule");
    } catch (const mr::ResourceError&) {
    }
    mr::Resources::Clear();
    try {
        mr::AnimatorController::FromJson(mr::ParseJsonText(mr::fuzz::Text(data, size)), "fuzz");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
