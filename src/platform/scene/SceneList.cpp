/*
 * Reads the list of scenes from a JSON array and answers look-ups by build index or by name. Load
 * checks each entry before it makes the list, so a malformed file gives an exception and no
 * partial list. An entry's position in the array is its build index, so reordering the file
 * renumbers the scenes.
 */
#include "platform/scene/SceneList.h"

#include <stdexcept>

#include "platform/resources/DataFolder.h"
#include "platform/serialization/JsonText.h"

namespace mr {

SceneList SceneList::Load(const std::filesystem::path& file) {
    Json json = ReadJsonFile(file, "scene list");
    if (!json.is_array()) {
        throw std::runtime_error(file.string() + ": the scene list must be a JSON array");
    }
    std::vector<Entry> entries;
    for (size_t i = 0; i < json.size(); ++i) {
        const Json& e = json[i];
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() ||
            !e.contains("file") || !e["file"].is_string()) {
            // The entry number counts from 0, the same as the build index.
            throw std::runtime_error(file.string() + ": entry " + std::to_string(i) +
                                     " needs string members \"name\" and \"file\"");
        }
        entries.push_back({e["name"].get<std::string>(), e["file"].get<std::string>()});
    }
    return SceneList(std::move(entries));
}

SceneList SceneList::LoadDefault() {
    return Load(DataFolder::Get() / "scenes" / "scenes.json");
}

const SceneList::Entry& SceneList::At(int buildIndex) const {
    // The negative case has to be caught before the cast below, which would turn -1 into a huge
    // position.
    if (buildIndex < 0 || buildIndex >= Count()) {
        throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    }
    return _entries[static_cast<size_t>(buildIndex)];
}

// If a name occurs twice, the lower index is returned.
int SceneList::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].Name == name) {
            return static_cast<int>(i);
        }
    }
    throw std::out_of_range("no scene named \"" + name + "\" in the scene list");
}

}  // namespace mr
