/*
 * Checks that floats are written to JSON with the fewest digits that still identify them, and that
 * saved fields survive the trip through text unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/serialization/FieldCodecs.h"

namespace mr {
namespace {

TEST(JsonFloat, FloatsPrintInTheirShortestForm) {
    struct Case {
        float Value;
        const char* Text;
    };
    // A third shows the point: as a float it needs only 0.33333334, while widened to a double it
    // would print 0.3333333432674408.
    for (Case c :
         {Case{0.1f, "0.1"}, Case{1.0f, "1.0"}, Case{0.0f, "0.0"}, Case{-2.5f, "-2.5"},
          Case{1.0f / 3.0f, "0.33333334"}, Case{1e-7f, "1e-07"}, Case{16777216.0f, "16777216.0"}}) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(FloatToJson(c.Value).dump(), c.Text);
    }
    // JSON has no notation for infinity or NaN, so both become null.
    EXPECT_TRUE(FloatToJson(std::numeric_limits<float>::infinity()).is_null());
    EXPECT_TRUE(FloatToJson(std::nanf("")).is_null());
}

struct Sample {
    float Speed = 0.0f;
    Vec3 Offset{0.0f};
    void Fields(FieldVisitor& v) {
        v("_speed", Speed);
        v("_offset", Offset);
    }
};

TEST(JsonFloat, SavedFieldsUseTheShortFormAndReadBackExactly) {
    Sample s{0.7f, {0.1f, 2.0f, -0.3f}};
    Json saved = SaveFields(s);
    EXPECT_EQ(saved.dump(), R"({"_speed":0.7,"_offset":[0.1,2.0,-0.3]})");
    Sample back;
    LoadContext context;
    // Goes through the dumped text rather than the tree, so exact equality proves that the short
    // digits lose nothing.
    LoadFields(back, Json::parse(saved.dump()), context);
    EXPECT_EQ(back.Speed, s.Speed);
    EXPECT_EQ(back.Offset, s.Offset);
}

}  // namespace
}  // namespace mr
