/*
 * Checks that an existing folder given by the flag is returned as it stands, that an empty flag
 * leads to the source tree's data folder, and that a flag naming a folder that does not exist is
 * refused with a runtime_error whose text holds that path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/AppPaths.h"

namespace mr {
namespace {

TEST(ResolveDataDirTest, TakesTheFlagThenTheSourceTree) {
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    EXPECT_EQ(temp, ResolveDataDir(temp.string(), "monster-runner"));
    EXPECT_EQ(std::filesystem::path(MR_SOURCE_DATA_DIR), ResolveDataDir("", "monster-runner"));
}

TEST(ResolveDataDirTest, AMissingFlagFolderIsNamed) {
    const std::string missing =
        (std::filesystem::temp_directory_path() / "mr-no-such-data").string();
    try {
        ResolveDataDir(missing, "monster-runner");
        FAIL() << "accepted " << missing;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find(missing)) << e.what();
    }
}

}  // namespace
}  // namespace mr
