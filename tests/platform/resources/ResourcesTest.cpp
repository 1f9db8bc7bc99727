/*
 * Loads ProbeTuning assets from JSON files in a temporary data folder and checks sharing, error
 * messages, refused paths and the choice of folder. Tests write a file under resources/ and then
 * ask for it by its path below that folder, without the .json ending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Probes.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneBuilder.h"

namespace mr {
namespace {

using test::ProbeTuning;
using test::TempDataFolder;

class ResourcesTest : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so each one starts with a folder of its own.
    TempDataFolder data;
};

TEST_F(ResourcesTest, LoadsOnceAndSharesTheSameObject) {
    data.Write("resources/Enemies/Boss.json",
               R"({"_health": 30, "_title": "Boss", "_steps": [0.5, 1.0]})");
    auto first = Resources::Load<ProbeTuning>("Enemies/Boss");
    auto again = Resources::Load<ProbeTuning>("Enemies/Boss");
    // Compares the pointers, so two separate objects with equal values would fail.
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->Health, 30);
    EXPECT_EQ(first->Title, "Boss");
    EXPECT_EQ(first->Steps, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(first->ResourcePath(), "Enemies/Boss");
}

TEST_F(ResourcesTest, BadAssetIsRefusedNamingTheFileAndTheField) {
    struct Case {
        const char* What;
        const char* Text;
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases = {
        {"wrong type", R"({"_health": "lots"})", {"field _health", "expected an integer"}},
        {"bad element", R"({"_steps": [1, "two"]})", {"field _steps[1]", "expected a number"}},
        {"unknown field", R"({"_healht": 3})", {"field _healht", "unknown field"}},
        {"not an object", R"([1, 2])", {"expected a JSON object"}},
        {"malformed", R"({"_health": )", {"parse error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Every case reuses the name Bad, so a result kept from an earlier case would show up as
        // the wrong message.
        auto file = data.Write("resources/Bad.json", c.Text);
        try {
            Resources::Load<ProbeTuning>("Bad");
            // Reached only when Load returns; without it, a case that raised nothing would pass.
            ADD_FAILURE() << "no error";
        } catch (const ResourceError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            for (const std::string& part : c.Expected) {
                EXPECT_NE(message.find(part), std::string::npos) << message;
            }
        }
    }
    // A refused asset is not kept: once the file is mended it loads.
    data.Write("resources/Bad.json", R"({"_health": 1})");
    EXPECT_EQ(Resources::Load<ProbeTuning>("Bad")->Health, 1);
    EXPECT_THROW(Resources::Load<ProbeTuning>("Absent"), ResourceError);
}

TEST_F(ResourcesTest, PathsThatWouldLeaveTheDataFolderAreRefused) {
    // Real files sit where the escaping paths lead, so only the refusal keeps them out.
    data.Write("outside.json", R"({"_health": 666})");
    data.Write("resources/inside.json", R"({"_health": 1})");
    // The list also holds paths that stay inside the folder, such as ./inside and sub/./inside:
    // these spellings are refused even though they do not escape.
    for (const char* path : {"../outside", "/etc/passwd", "sub/../../outside", "./inside", "",
                             "sub\\inside", "inside/", "sub/./inside", "sub/..", "sub//"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(Resources::Load<ProbeTuning>(path), ResourceError);
        EXPECT_THROW(Template::Load(path), std::invalid_argument);
    }
    // Dots inside a name and a doubled separator are no escape and stay allowed.
    data.Write("resources/sub/inside.json", R"({"_health": 2})");
    data.Write("resources/..dots.json", R"({"_health": 3})");
    data.Write("resources/sub/a..b.json", R"({"_health": 4})");
    // The first element names std::pair so that the list's type can be deduced; the other braces
    // convert to it. The health values differ, so a path that led to the wrong file would show.
    for (auto [path, health] : {std::pair{"sub//inside", 2}, {"..dots", 3}, {"sub/a..b", 4}}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::Load<ProbeTuning>(path)->Health, health);
    }
    World world;
    data.Write("scenes/s.json", R"({"objects": [{"name": "A", "components": [
                                     {"type": "Probe", "_tuning": "../outside"}]}]})");
    // A bad path in a component's field is refused as well, and there it surfaces as an error of
    // the scene load.
    EXPECT_THROW(world.LoadSceneFileNow((data.Root() / "scenes/s.json").string()), SceneFileError);
}

TEST_F(ResourcesTest, AssetsAreReadFromTheCurrentDataFolder) {
    data.Write("resources/Tuning.json", R"({"_health": 1})");
    EXPECT_EQ(Resources::Load<ProbeTuning>("Tuning")->Health, 1);
    {
        // The newest folder is the current one until it is destroyed; then the one before it takes
        // over again.
        TempDataFolder other;
        other.Write("resources/Tuning.json", R"({"_health": 2})");
        // An asset kept under the path Tuning alone would still answer 1 here, and 2 after the
        // block.
        EXPECT_EQ(Resources::Load<ProbeTuning>("Tuning")->Health, 2);
    }
    EXPECT_EQ(Resources::Load<ProbeTuning>("Tuning")->Health, 1);
}

}  // namespace
}  // namespace mr
