#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/serialization/JsonFloat.h"

namespace mr {

// A text the game cannot take as JSON: bad syntax, a number out of range ("1e400"), nesting
// deeper than MaxJsonDepth, or a file larger than MaxJsonFileBytes. The message says what and
// where in plain words (no library error codes).
class JsonTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Deeper nesting is refused while parsing: every reader walks its document recursively, and
// ten thousand levels of arrays or "children" would overflow the stack. The game's own data
// stays far below this.
inline constexpr int MaxJsonDepth = 128;
// Data files, scene files and saved texts are a few hundred KB at most.
inline constexpr std::size_t MaxJsonFileBytes = 16 * 1024 * 1024;

// Parses one JSON document; throws JsonTextError.
Json ParseJsonText(std::string_view text);

// Reads and parses a whole file. Throws std::runtime_error starting with the file's name:
// "FILE: cannot open the <what>" or "FILE: <why it is not JSON>".
Json ReadJsonFile(const std::filesystem::path& file, std::string_view what);

// The reason of a nlohmann exception without its "[json.exception.parse_error.101] " tag.
std::string PlainJsonReason(const std::exception& error);

}  // namespace mr
