#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/serialization/JsonText.h"

namespace mr {
namespace {

std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']');
}

// Every reader parses through here: what the JSON library throws (syntax, numbers beyond a
// double, which once escaped the readers' catch) and nesting that would overflow the stack
// come back as one error type with a plain message.
TEST(JsonText, RefusesWhatNoReaderCanTake) {
    struct Case {
        std::string Text;
        std::string Message;
    };
    const std::vector<Case> cases = {
        {R"({"LevelNumber": 1e400})", "number overflow"},
        {R"({"a": )", "syntax error"},
        {"\"\xff\"", "invalid"},
        {Nested(MaxJsonDepth + 1), "nested deeper than 128"},
        {Nested(10000), "nested deeper than 128"},
    };
    for (const Case& c : cases) {
        try {
            ParseJsonText(c.Text);
            ADD_FAILURE() << c.Message << ": accepted";
        } catch (const JsonTextError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.Message), std::string::npos) << what;
            EXPECT_EQ(what.find("json.exception"), std::string::npos) << what;
        }
    }
    EXPECT_EQ(ParseJsonText(Nested(MaxJsonDepth)).dump().size(), 2u * MaxJsonDepth);
}

// A device or runaway file is refused after the size cap instead of being read to the end.
TEST(JsonText, FileReadsStopAtTheSizeCap) {
    try {
        ReadJsonFile("/dev/zero", "scene file");
        ADD_FAILURE() << "read /dev/zero";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "/dev/zero: the scene file is larger than 16 MB");
    }
    try {
        ReadJsonFile("/no/such/file.json", "template");
        ADD_FAILURE() << "read a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "/no/such/file.json: cannot open the template");
    }
}

}  // namespace
}  // namespace mr
