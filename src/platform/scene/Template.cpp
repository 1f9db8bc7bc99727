#include "platform/scene/Template.h"

#include <map>
#include <stdexcept>
#include <system_error>

#include "platform/resources/DataFolder.h"
#include "platform/scene/Prototype.h"
#include "platform/serialization/JsonText.h"

namespace mr {

namespace {

// Kept by file, so a test that points the data folder elsewhere never gets a template read
// from another folder.
std::map<std::string, std::shared_ptr<const Template>>& Loaded() {
    static std::map<std::string, std::shared_ptr<const Template>> cache;
    return cache;
}

}  // namespace

Template::Template(std::string name, std::filesystem::path file, Json root)
    : _name(std::move(name)), _file(std::move(file)), _root(std::move(root)) {}

Template::~Template() = default;

void Template::ForgetLoaded() {
    // Prototypes first: a built tree may hold templates (its fields), its own among them, and
    // such a ring would otherwise keep itself alive.
    for (auto& [file, loaded] : Loaded()) {
        loaded->_prototype.reset();
    }
    Loaded().clear();
}

const Prototype& Template::GetPrototype() const {
    if (!_prototype) {
        _prototype = std::make_unique<Prototype>(*this);
    }
    return *_prototype;
}

std::shared_ptr<const Template> Template::Load(const std::string& name) {
    auto& cache = Loaded();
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
