#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mr {

// The game's scenes by build index: 0 is the boot scene, then the levels. Read from
// `scenes/scenes.json` in the data folder: [{"name": "Boot", "file": "Boot.json"}, ...].
// Several entries may share one file; each keeps its own name and index.
class SceneList {
public:
    struct Entry {
        std::string Name;
        std::string File;  // relative to data/scenes
    };

    SceneList() = default;
    explicit SceneList(std::vector<Entry> entries) : _entries(std::move(entries)) {}
    // Throws std::runtime_error naming the file for a missing or malformed list.
    static SceneList Load(const std::filesystem::path& file);
    static SceneList LoadDefault();

    int Count() const { return static_cast<int>(_entries.size()); }
    // Throw std::out_of_range for an unknown index or name.
    const Entry& At(int buildIndex) const;
    int IndexOf(const std::string& name) const;

private:
    std::vector<Entry> _entries;
};

}  // namespace mr
