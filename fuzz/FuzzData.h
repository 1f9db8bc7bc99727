#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "platform/resources/DataFolder.h"

namespace mr::fuzz {

// The game's own data folder (scenes, templates and the rule assets the readers need).
inline void UseGameData() {
    static const bool set = [] {
        DataFolder::Set(MR_SOURCE_DATA_DIR);
        return true;
    }();
    (void)set;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// This process's scratch folder under the temp folder, removed when the harness exits (the
// run's time is up or it was stopped); a crash leaves it for the reproducer's sake.
class ScratchFolder {
public:
    ScratchFolder()
        : _path(std::filesystem::temp_directory_path() /
                ("mr-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Writes the input to a file of this process's scratch folder, the same path each time.
inline std::filesystem::path InputFile(std::string_view text, const std::string& name) {
    static const ScratchFolder folder;
    std::filesystem::path file = folder.Path() / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    return file;
}

}  // namespace mr::fuzz
