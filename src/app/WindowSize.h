#pragma once

#include <string>
#include <utility>

namespace mr {

// "WxH" (for example "1280x720") as a width and height in pixels, each 1 to 16384. Throws
// std::invalid_argument saying what the text should look like.
std::pair<int, int> ParseWindowSize(const std::string& text);

}  // namespace mr
