#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <stb_image.h>

#include "e2e/GameProcess.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

// Runs a shell command; its exit code and what it printed (stdout and stderr).
std::pair<int, std::string> Shell(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot run " + command);
    }
    std::string out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) {
        out.append(buffer, n);
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

const std::string Xvfb = test::VirtualDisplayPrefix();

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A data folder whose only scene is a lit red box in front of a camera, under a blue sky.
void WriteBoxScene(const fs::path& data) {
    Write(data / "scenes" / "scenes.json", R"([{"name": "Boot", "file": "Box.json"}])");
    Write(data / "scenes" / "Box.json", R"({"objects": [
        {"name": "Camera", "position": [0, 1, -6],
         "components": [{"type": "Camera", "_clearColor": [0, 0, 0, 1]}]},
        {"name": "Settings",
         "components": [{"type": "SceneRenderSettings", "_skyMaterial": "Sky"}]},
        {"name": "Box", "position": [0, 1, 0], "scale": [2, 2, 2],
         "components": [{"type": "Renderer", "_mesh": "Cube", "_material": "Red"}]},
        {"name": "Empty", "position": [3, 1, 0]}
    ]})");
    Write(data / "resources" / "Sky.json", R"({"_shader": "Sky", "_properties": {
        "_Color2": [0.2, 0.4, 1.0], "_HorizonColor": [0.2, 0.4, 1.0], "_Color1": [0.2, 0.4, 1.0]}})");
    Write(data / "resources" / "Red.json",
          R"({"_shader": "Lit", "_properties": {"_Color": [1, 0, 0]}})");
}

// The whole path: scene file, renderer, window, read-back and PNG. Only this test needs a
// display; it is skipped where no X server can be started.
TEST(ScreenshotTest, ShowsThePrimitiveAndTheSky) {
    if (Shell("command -v xvfb-run").first != 0) {
        GTEST_SKIP() << "xvfb-run is not installed (package xvfb): no X server for the window";
    }
    if (auto [code, out] = Shell(Xvfb + "true"); code != 0) {
        GTEST_SKIP() << "no X server can be started here: " << out;
    }
    const fs::path folder =
        fs::temp_directory_path() / ("mr-screenshot-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    WriteBoxScene(folder / "data");
    const fs::path png = folder / "shot.png";

    auto [code, out] = Shell(Xvfb + "'" + std::string(MR_EXECUTABLE) +
                             "' screenshot --frames 3 --window 320x180 --out '" + png.string() +
                             "' --data '" + (folder / "data").string() + "'");
    ASSERT_EQ(code, 0) << out;

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "not a PNG: " << png;
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 180);
    int sky = 0, red = 0;
    for (int i = 0; i < width * height; ++i) {
        const int r = pixels[i * 3], g = pixels[i * 3 + 1], b = pixels[i * 3 + 2];
        // The sky is exactly its colour; the lit box is red in some shade.
        sky += std::abs(r - 51) <= 2 && std::abs(g - 102) <= 2 && b >= 253;
        red += r > 100 && g < 20 && b < 20;
    }
    // The box sits in the middle of the picture, not mirrored away or culled.
    const unsigned char* centre = pixels + ((height / 2) * width + width / 2) * 3;
    EXPECT_GT(centre[0], 100);
    EXPECT_LT(centre[1], 20);
    // Where the object without a renderer stands there is only sky.
    const unsigned char* empty = pixels + ((height / 2) * width + 238) * 3;
    EXPECT_EQ(empty[0], 51);
    EXPECT_EQ(empty[2], 255);
    stbi_image_free(pixels);
    fs::remove_all(folder);

    EXPECT_GT(sky, width * height / 4) << "the sky colour covers the background";
    EXPECT_GT(red, width * height / 50) << "the red box is drawn";
}

// Level 1 as a player sees it after the start tap: the road under the runner and the sky above
// it, both drawn (not a blank, black or one-colour frame).
TEST(ScreenshotTest, LevelOneShowsTheRoadAndTheSky) {
    if (Shell("command -v xvfb-run").first != 0) {
        GTEST_SKIP() << "xvfb-run is not installed (package xvfb): no X server for the window";
    }
    if (auto [code, out] = Shell(Xvfb + "true"); code != 0) {
        GTEST_SKIP() << "no X server can be started here: " << out;
    }
    const fs::path folder =
        fs::temp_directory_path() / ("mr-level-shot-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path png = folder / "level1.png";
    const fs::path script =
        fs::path(MR_SOURCE_DATA_DIR).parent_path() / "tests" / "e2e" / "data" / "FirstLevel.jsonl";

    // Three seconds in: the runner is on the first road with the gate group ahead, the meadow
    // below and a band of sky above the horizon.
    auto [code, out] =
        Shell(Xvfb + "'" + std::string(MR_EXECUTABLE) +
              "' screenshot --frames 180 --window 640x360 --out '" + png.string() + "' --input '" +
              script.string() + "' --store '" + (folder / "store.db").string() + "'");
    ASSERT_EQ(code, 0) << out;

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "not a PNG: " << png;
    int sky = 0, road = 0;
    for (int i = 0; i < width * height; ++i) {
        const int r = pixels[i * 3], g = pixels[i * 3 + 1], b = pixels[i * 3 + 2];
        // The sky runs from light to deep blue; the lit road is a mid grey.
        sky += b > 180 && b - r > 25;
        road += r > 100 && r < 190 && std::abs(r - b) < 25 && std::abs(r - g) < 15;
    }
    stbi_image_free(pixels);
    fs::remove_all(folder);

    EXPECT_GT(sky, width * height / 40) << "the sky is drawn above the horizon";
    EXPECT_GT(road, width * height / 10) << "the road is drawn";
}

// Without a display the window commands fail with a reason and a way out, never a crash.
TEST(ScreenshotTest, NoDisplayIsAClearFailure) {
    auto [code, out] =
        Shell("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 '" +
              std::string(MR_EXECUTABLE) + "' screenshot --frames 1 --out /dev/null/never.png");
    EXPECT_EQ(code, 1) << out;
    EXPECT_NE(out.find("cannot start SDL video"), std::string::npos) << out;
    EXPECT_NE(out.find("xvfb-run"), std::string::npos) << out;
}

TEST(ScreenshotTest, RefusesABadWindowSize) {
    auto [code, out] = Shell("'" + std::string(MR_EXECUTABLE) +
                             "' screenshot --frames 1 --out x.png --window 1280by720");
    EXPECT_EQ(code, 2) << out;
    EXPECT_NE(out.find("'1280by720' should be WIDTHxHEIGHT"), std::string::npos) << out;
}

}  // namespace
}  // namespace mr
