#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mr {

// One problem of the game's data, as the data checker reports it: the file (relative to the
// data folder), the object path inside it, the field, and what is wrong. Parts the loader could
// not tell are empty.
struct DataProblem {
    std::string File;
    std::string Object;
    std::string Field;
    std::string Message;

    // "file: object path: field: message", with "-" for an empty part, so every line splits
    // into the same four columns.
    std::string Format() const;
};

// Splits a loader's error text into its parts. The loaders write
//   FILE: object "PATH": field TYPE.FIELD: REASON      (a field of a component)
//   FILE: object "PATH": TYPE: REASON                   (a component's own check)
//   FILE: object "PATH": REASON
//   FILE: field PATH: REASON                            (a data asset's field)
//   FILE: REASON
// Absolute paths inside the data folder are shortened to paths relative to it.
DataProblem ProblemFromError(std::string_view what, const std::filesystem::path& dataFolder);

// Shortens every occurrence of `dataFolder/` in `text` to nothing.
std::string RelativeToData(std::string text, const std::filesystem::path& dataFolder);

}  // namespace mr
