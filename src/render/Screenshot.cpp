/*
 * Reads the finished frame back from GL as a top-down RGBA picture and writes such pictures as PNG
 * files. ReadFrame sizes its buffer by the same width * height * 4 rule that WritePng checks.
 */
#include "render/Screenshot.h"

#include <GL/glew.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include <stb_image_write.h>

namespace mr {

Picture ReadFrame(int width, int height) {
    Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    // Rows come without padding, matching the width * 4 bytes a row that the buffer is sized for.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    // The window shows the frame opaque whatever blending left in the alpha channel.
    for (size_t i = 3; i < picture.Pixels.size(); i += 4) {
        picture.Pixels[i] = 255;
    }
    const size_t row = static_cast<size_t>(width) * 4;
    // Swaps rows in place from both ends inwards: of five rows, 0 and 4 change places, then 1 and
    // 3, and row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(picture.Pixels.begin() + static_cast<std::ptrdiff_t>(top * row),
                         picture.Pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                         picture.Pixels.begin() + static_cast<std::ptrdiff_t>(bottom * row));
    }
    return picture;
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    // The PNG writer gets a bare pointer and reads by the stated size, so a short buffer would be
    // read past its end. A 2x2 picture needs 16 bytes.
    if (picture.Width <= 0 || picture.Height <= 0 ||
        picture.Pixels.size() != static_cast<size_t>(picture.Width) * picture.Height * 4) {
        throw std::invalid_argument("picture of " + std::to_string(picture.Width) + "x" +
                                    std::to_string(picture.Height) + " has " +
                                    std::to_string(picture.Pixels.size()) + " bytes");
    }
    const int ok = stbi_write_png(file.c_str(), picture.Width, picture.Height, 4,
                                  picture.Pixels.data(), picture.Width * 4);
    if (ok == 0) {
        throw std::runtime_error("cannot write the picture to '" + file.string() + "'");
    }
}

}  // namespace mr
