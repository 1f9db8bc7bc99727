#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace mr {

// An RGBA picture, 8 bits a channel, rows from the top.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;
};

// The current GL read buffer (the frame just drawn, before it is presented), turned upright:
// GL hands rows over from the bottom.
Picture ReadFrame(int width, int height);

// Writes a PNG; throws std::runtime_error naming the file when it cannot be written, and
// std::invalid_argument for a picture whose pixels do not match its size.
void WritePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace mr
