/*
 * Parses window size text by splitting it at the first 'x' and reading each half as a bounded
 * whole number.
 */
#include "app/WindowSize.h"

#include <charconv>
#include <stdexcept>

namespace mr {

namespace {

constexpr int MaxSide = 16384;

// from_chars stops at the first character it cannot use, so `ptr == end` refuses leftovers:
// "1x2x3" fails because its height part is "2x3".
bool ParseSide(const char* begin, const char* end, int& out) {
    auto [ptr, error] = std::from_chars(begin, end, out);
    return error == std::errc() && ptr == end && begin != end && out >= 1 && out <= MaxSide;
}

}  // namespace

std::pair<int, int> ParseWindowSize(const std::string& text) {
    const size_t x = text.find('x');
    int width = 0;
    int height = 0;
    if (x == std::string::npos || !ParseSide(text.data(), text.data() + x, width) ||
        !ParseSide(text.data() + x + 1, text.data() + text.size(), height)) {
        throw std::invalid_argument("window size '" + text +
                                    "' should be WIDTHxHEIGHT in pixels, each 1 to 16384, "
                                    "like 1280x720");
    }
    return {width, height};
}

}  // namespace mr
