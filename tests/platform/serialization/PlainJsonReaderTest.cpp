#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/serialization/JsonText.h"
#include "platform/serialization/PlainJsonReader.h"

namespace mr {
namespace {

// Same shape, same kinds (unsigned, signed and float numbers apart), same values to the bit,
// members in the same order. (The library's == takes 1 and 1.0 as equal.)
::testing::AssertionResult SameTree(const Json& a, const Json& b, const std::string& at = "") {
    if (a.type() != b.type()) {
        return ::testing::AssertionFailure()
               << at << ": " << a.type_name() << " vs " << b.type_name() << " (" << a.dump()
               << " vs " << b.dump() << ")";
    }
    if (a.is_object()) {
        if (a.size() != b.size()) {
            return ::testing::AssertionFailure() << at << ": " << a.size() << " vs " << b.size();
        }
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
            if (i.key() != j.key()) {
                return ::testing::AssertionFailure()
                       << at << ": key " << i.key() << " vs " << j.key();
            }
            if (auto same = SameTree(*i, *j, at + "." + i.key()); !same) {
                return same;
            }
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) {
            return ::testing::AssertionFailure() << at << ": " << a.size() << " vs " << b.size();
        }
        for (size_t i = 0; i < a.size(); ++i) {
            if (auto same = SameTree(a[i], b[i], at + "[" + std::to_string(i) + "]"); !same) {
                return same;
            }
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_number_float()) {
        const double x = a.get<double>();
        const double y = b.get<double>();
        if (std::memcmp(&x, &y, sizeof x) != 0) {
            return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
        }
        return ::testing::AssertionSuccess();
    }
    if (a != b) {
        return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
    }
    return ::testing::AssertionSuccess();
}

Json LibraryTree(const std::string& text) {
    return Json::parse(text);
}

std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']');
}

// Every file the game ships is plain JSON: the quick reader takes each and builds the
// library's tree.
TEST(PlainJsonReader, EveryDataFileReadsAsTheLibraryReadsIt) {
    int files = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(MR_SOURCE_DATA_DIR))) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::optional<Json> quick = ReadPlainJson(text.str(), MaxJsonDepth);
        ASSERT_TRUE(quick.has_value()) << entry.path();
        EXPECT_TRUE(SameTree(*quick, LibraryTree(text.str()))) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 100);
}

// What it takes, it takes as the library does: number kinds at the edges of the integers,
// doubles rounded alike, the short escapes, a repeated key, empty containers, whitespace.
TEST(PlainJsonReader, TakesPlainJsonExactlyAsTheLibrary) {
    const std::vector<std::string> texts = {
        "0",
        "-0",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "[0.1, -1.5e-3, 2E9, 1e+2, 1.7976931348623157e308, 5e-324, 123456789012345678901234]",
        R"({"a": 1, "b": [], "a": {"c": 3}, "d": {}})",
        R"(["q\"b\\s\/b\bf\fn\nr\rt\t", ""])",
        " \t\r\n{ \"k\" :\n[ true ,false, null ] }\n ",
        Nested(MaxJsonDepth),
    };
    for (const std::string& text : texts) {
        const std::optional<Json> quick = ReadPlainJson(text, MaxJsonDepth);
        ASSERT_TRUE(quick.has_value()) << text;
        EXPECT_TRUE(SameTree(*quick, LibraryTree(text))) << text;
    }
}

// What it gives up on goes to the library through ParseJsonText: the same tree where the
// library takes the text, the library's error where it does not.
TEST(PlainJsonReader, LeavesEverythingElseToTheLibrary) {
    const std::vector<std::string> texts = {
        "",
        "  ",
        "01",
        "1.",
        "-",
        ".5",
        "+1",
        "1e",
        "[1,]",
        R"({"a": 1,})",
        R"({"a" 1})",
        R"({a: 1})",
        "tru",
        "nul",
        "1 2",
        "[1] x",
        "1e400",
        "-1e400",
        "1e-400",
        "\"\\u0041\\u00e9\"",
        "\"caf\xc3\xa9\"",
        "\"\xff\"",
        "\"tab\there\"",
        "\"open",
        "\xef\xbb\xbf{}",
        std::string("[1,\0 2]", 7),
        Nested(MaxJsonDepth + 1),
    };
    for (const std::string& text : texts) {
        EXPECT_FALSE(ReadPlainJson(text, MaxJsonDepth).has_value()) << text;
        Json library;
        bool libraryTakes = true;
        try {
            library = LibraryTree(text);
        } catch (const Json::exception&) {
            libraryTakes = false;
        }
        if (text == Nested(MaxJsonDepth + 1)) {
            libraryTakes = false;  // the library has no cap; the game's reader refuses it
        }
        try {
            const Json read = ParseJsonText(text);
            EXPECT_TRUE(libraryTakes) << text;
            EXPECT_TRUE(SameTree(read, library)) << text;
        } catch (const JsonTextError&) {
            EXPECT_FALSE(libraryTakes) << text;
        }
    }
}

}  // namespace
}  // namespace mr
