#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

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

// Writes the input to a file of this process under the temp folder, the same path each time.
inline std::filesystem::path InputFile(std::string_view text, const std::string& name) {
    static const std::filesystem::path folder = [] {
        std::filesystem::path f =
            std::filesystem::temp_directory_path() / ("mr-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    std::filesystem::path file = folder / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    return file;
}

}  // namespace mr::fuzz
