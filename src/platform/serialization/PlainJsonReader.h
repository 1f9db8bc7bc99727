#pragma once

#include <optional>
#include <string_view>

#include "platform/serialization/JsonFloat.h"

namespace mr {

// A quick reader for the plain JSON the game's data files are written in: ASCII strings with
// the short escapes, numbers, literals, objects and arrays at most `maxDepth` deep. It builds
// the very tree the JSON library's parser builds (the same number kinds and values, a repeated
// key keeping its first place and its last value) and gives up on anything else: a text that
// is not JSON, a `\u` escape, a byte above 0x7F, a number the library would refuse or round
// through its own path (out of range), or deeper nesting. It never reports an error: the caller
// reads what it gave up on with the library, which says what is wrong and where.
std::optional<Json> ReadPlainJson(std::string_view text, int maxDepth);

}  // namespace mr
