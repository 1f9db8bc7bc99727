#pragma once

#include <filesystem>
#include <string_view>

namespace mr {

// The folder the game reads its content from (scenes/, templates/, resources/, animators/).
// Process-wide; the app sets it once at start, tests use the source tree's data folder.
class DataFolder {
public:
    static const std::filesystem::path& Get();
    static void Set(std::filesystem::path folder);

    // `relative` inside the sub-folder `area` with `extension`, refusing paths that would
    // leave it (absolute paths, "..", empty names, backslashes). Throws std::invalid_argument.
    static std::filesystem::path Resolve(std::string_view area, std::string_view relative,
                                         std::string_view extension);
};

}  // namespace mr
