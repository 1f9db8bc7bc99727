#include "platform/scene/Template.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include "platform/resources/DataFolder.h"

namespace mr {

namespace {

// Kept by file, so a test that points the data folder elsewhere never gets a template read
// from another folder.
std::map<std::string, std::shared_ptr<const Template>>& Loaded() {
    static std::map<std::string, std::shared_ptr<const Template>> cache;
    return cache;
}

}  // namespace

void Template::ForgetLoaded() {
    Loaded().clear();
}

std::shared_ptr<const Template> Template::Load(const std::string& name) {
    auto& cache = Loaded();
    std::filesystem::path file = DataFolder::Resolve("templates", name, ".json");
    if (auto it = cache.find(file.string()); it != cache.end()) {
        return it->second;
    }
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error(file.string() + ": no such template \"" + name + "\"");
    }
    Json root;
    try {
        root = Json::parse(in);
    } catch (const Json::parse_error& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    if (!root.is_object()) {
        throw std::runtime_error(file.string() + ": a template is one object");
    }
    auto loaded = std::make_shared<const Template>(name, file, std::move(root));
    cache[file.string()] = loaded;
    return loaded;
}

}  // namespace mr
