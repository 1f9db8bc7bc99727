/*
 * Checks how JSON is loaded into structs that list their members in Fields, and how colours are
 * read. Each bad input is loaded twice: strict loading throws an error carrying the member's path,
 * lenient loading collects the problem in the context and goes on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/serialization/FieldCodecs.h"

namespace mr {
namespace {

struct Entry {
    int Score = 0;
    void Fields(FieldVisitor& v) { v("Score", Score); }
};

struct Record {
    int Level = 1;
    // Starts non-empty so that the lenient check can tell an untouched list from one cleared or
    // half filled: after [1, "x"] it must still be [9].
    std::vector<float> Steps{9.0f};
    std::vector<Entry> Entries;
    Color Tint;
    void Fields(FieldVisitor& v) {
        v("Level", Level);
        v("Steps", Steps);
        v("Entries", Entries);
        v("Tint", Tint);
    }
};

// Where a bad member sits inside lists and nested records, strict and lenient.
TEST(FieldCodecs, ErrorsNameTheMemberDownToTheListElement) {
    struct Case {
        const char* Json;
        const char* Path;
    };
    // Each case has one bad value: a string among floats, 2.5 for an int, a number in place of a
    // record, 3000000000 above the int limit of 2147483647, and a colour with five hex digits.
    for (Case c :
         {Case{R"({"Steps": [1, "x"]})", "Steps[1]"},
          Case{R"({"Entries": [{"Score": 1}, {"Score": 2.5}]})", "Entries[1].Score"},
          Case{R"({"Entries": [{"Score": 1}, 7]})", "Entries[1]"},
          Case{R"({"Level": 3000000000})", "Level"}, Case{R"({"Tint": "#12345"})", "Tint"}}) {
        SCOPED_TRACE(c.Json);
        Record strict;
        LoadContext context;
        try {
            LoadFields(strict, Json::parse(c.Json), context);
            ADD_FAILURE() << "no error";
        } catch (const LocatedFieldError& e) {
            EXPECT_EQ(e.Path, c.Path);
        }
        // Lenient: the problem is listed with the same path and the member keeps its value.
        Record lenient;
        LoadContext forgiving;
        forgiving.Lenient = true;
        LoadFields(lenient, Json::parse(c.Json), forgiving);
        // (Members absent from the JSON are listed as missing too.)
        int named = 0;
        for (const std::string& problem : forgiving.Problems) {
            // The path must start the message and be followed by a colon, so "Entries[1].Score: "
            // does not count for the path "Entries[1]".
            named += problem.rfind(std::string(c.Path) + ": ", 0) == 0 ? 1 : 0;
        }
        EXPECT_EQ(named, 1) << testing::PrintToString(forgiving.Problems);
        EXPECT_EQ(lenient.Level, 1);
        EXPECT_EQ(lenient.Steps, std::vector<float>{9.0f});
    }
}

TEST(FieldCodecs, ColoursReadInEveryWrittenForm) {
    struct Case {
        const char* Json;
        Color Expected;
    };
    // Hex digits may be upper or lower case, and a fourth pair is alpha: 80 is 128, giving
    // 128/255. Without a fourth pair or element alpha is 1.
    for (Case c :
         {Case{R"("#FF000080")", {1, 0, 0, 128 / 255.0f}}, Case{R"("#00ff00")", {0, 1, 0, 1}},
          Case{"[0.5, 0.25, 0]", {0.5f, 0.25f, 0, 1}}, Case{"[0, 0, 1, 0.5]", {0, 0, 1, 0.5f}}}) {
        SCOPED_TRACE(c.Json);
        Color read;
        LoadContext context;
        FieldCodec<Color>::Load(Json::parse(c.Json), read, context);
        EXPECT_EQ(read, c.Expected);
    }
}

}  // namespace
}  // namespace mr
