#include "platform/scene/Template.h"

#include <map>
#include <stdexcept>
#include <system_error>

#include "platform/resources/DataFolder.h"
#include "platform/serialization/JsonText.h"

namespace mr {

std::shared_ptr<const Template> Template::Load(const std::string& name) {
    // Kept by file, so a test that points the data folder elsewhere never gets a template
    // read from another folder.
    static std::map<std::string, std::shared_ptr<const Template>> cache;
    std::filesystem::path file = DataFolder::Resolve("templates", name, ".json");
    if (auto it = cache.find(file.string()); it != cache.end()) {
        return it->second;
    }
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        throw std::runtime_error(file.string() + ": no such template \"" + name + "\"");
    }
    Json root = ReadJsonFile(file, "template");
    if (!root.is_object()) {
        throw std::runtime_error(file.string() + ": a template is one object");
    }
    auto loaded = std::make_shared<const Template>(name, file, std::move(root));
    cache[file.string()] = loaded;
    return loaded;
}

}  // namespace mr
