#include <gtest/gtest.h>

#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Gradient.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {
namespace {

// Tangent values chosen so every Hermite basis term contributes; expected values worked out
// by hand from h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = -2s^3 + 3s^2, h11 = s^3 - s^2.
TEST(AnimationCurve, EvaluatesCubicHermiteBetweenKeysAndClampsOutside) {
    // Given out of order: the curve sorts its keys.
    AnimationCurve curve({Keyframe{3.0f, 1.0f, 0.0f, 0.0f}, Keyframe{0.0f, 0.0f, 0.0f, 2.0f},
                          Keyframe{2.0f, 4.0f, 1.0f, 0.0f}});
    struct Case {
        float Time;
        float Expected;
    };
    const Case cases[] = {
        {-1.0f, 0.0f},     // before the first key: its value
        {0.0f, 0.0f},      //
        {0.5f, 1.09375f},  // s = 0.25: 0.140625*2*2 + 0.15625*4 - 0.046875*2*1
        {1.0f, 2.25f},     // s = 0.5: 0.125*2*2 + 0.5*4 - 0.125*2*1
        {2.0f, 4.0f},      // on a key
        {2.5f, 2.5f},      // second segment, flat tangents: halfway
        {3.0f, 1.0f},      //
        {10.0f, 1.0f},     // after the last key: its value
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(curve.Evaluate(c.Time), c.Expected, 1e-5f) << "t = " << c.Time;
    }
    EXPECT_EQ(curve.FirstKeyTime(), 0.0f);
    EXPECT_EQ(curve.LastKeyTime(), 3.0f);
}

TEST(AnimationCurve, LinearConstantAndSteps) {
    AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-6f);
    EXPECT_EQ(AnimationCurve::Constant(0.0f, 1.0f, 7.0f).Evaluate(0.3f), 7.0f);

    // Two keys at one time make a step; the later key holds from that time on.
    AnimationCurve step({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 5.0f}, {2.0f, 5.0f}});
    EXPECT_NEAR(step.Evaluate(0.999f), 0.0f, 1e-6f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(step.Evaluate(1.5f), 5.0f);

    AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(1.0f), 0.0f);
    EXPECT_THROW(empty.LastKeyTime(), std::out_of_range);
    empty.AddKey({0.5f, 2.0f});
    EXPECT_EQ(empty.LastKeyTime(), 0.5f);
}

TEST(AnimationCurve, SceneFormRoundTripsAndRefusesBadKeys) {
    LoadContext load;
    SaveContext save;
    AnimationCurve curve;
    FieldCodec<AnimationCurve>::Load(Json::parse(R"({"keys": [[0, 0], [0.5, 2, 1, 1]]})"), curve,
                                     load);
    ASSERT_EQ(curve.KeyCount(), 2);
    EXPECT_EQ(curve.Keys()[1].InTangent, 1.0f);
    EXPECT_EQ(FieldCodec<AnimationCurve>::Save(curve, save).dump(),
              R"({"keys":[[0.0,0.0,0.0,0.0],[0.5,2.0,1.0,1.0]]})");

    const char* bad[] = {R"([])", R"({"keys": 3})", R"({"keys": [[0]]})", R"({"keys": [[0, "a"]]})",
                         R"({"keys": [], "extra": 1})"};
    for (const char* text : bad) {
        AnimationCurve target;
        EXPECT_THROW(FieldCodec<AnimationCurve>::Load(Json::parse(text), target, load), FieldError)
            << text;
    }
}

TEST(Gradient, BlendsColourAndAlphaOnTheirOwnKeys) {
    Gradient g({{Color{1, 0, 0, 1}, 0.0f}, {Color{0, 0, 1, 1}, 1.0f}},
               {{1.0f, 0.0f}, {0.0f, 0.5f}});
    struct Case {
        float Time;
        Color Expected;
    };
    const Case cases[] = {
        {-1.0f, {1, 0, 0, 1}},         {0.25f, {0.75f, 0, 0.25f, 0.5f}},
        {0.5f, {0.5f, 0, 0.5f, 0.0f}}, {0.75f, {0.25f, 0, 0.75f, 0.0f}},  // past the last alpha key
        {2.0f, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        Color got = g.Evaluate(c.Time);
        EXPECT_NEAR(got.R, c.Expected.R, 1e-6f) << c.Time;
        EXPECT_NEAR(got.G, c.Expected.G, 1e-6f) << c.Time;
        EXPECT_NEAR(got.B, c.Expected.B, 1e-6f) << c.Time;
        EXPECT_NEAR(got.A, c.Expected.A, 1e-6f) << c.Time;
    }
    // Alpha keys that share a time: the later one holds from there on.
    Gradient shared({{Color{0, 1, 0, 1}, 0.0f}}, {{0.2f, 0.0f}, {0.9f, 0.0f}});
    EXPECT_EQ(shared.Evaluate(0.5f), (Color{0, 1, 0, 0.9f}));
    EXPECT_EQ(Gradient().Evaluate(0.5f), (Color{1, 1, 1, 1}));
}

TEST(Gradient, SceneFormRoundTripsAndNamesTheBadKey) {
    LoadContext load;
    SaveContext save;
    Gradient g;
    FieldCodec<Gradient>::Load(
        Json::parse(R"({"colorKeys": [[0, 1, 0, 0], [1, 0, 0, 1]], "alphaKeys": [[0, 0.5]]})"), g,
        load);
    EXPECT_EQ(g.Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(FieldCodec<Gradient>::Save(g, save).dump(),
              R"({"colorKeys":[[0.0,1.0,0.0,0.0],[1.0,0.0,0.0,1.0]],"alphaKeys":[[0.0,0.5]]})");

    try {
        FieldCodec<Gradient>::Load(Json::parse(R"({"colorKeys": [[0, 1, 0, 0], [1, 0]]})"), g,
                                   load);
        FAIL() << "a short colour key was accepted";
    } catch (const FieldError& e) {
        EXPECT_NE(std::string(e.what()).find("colorKeys[1]"), std::string::npos) << e.what();
    }
    EXPECT_THROW(FieldCodec<Gradient>::Load(Json::parse(R"({"colours": []})"), g, load),
                 FieldError);
}

}  // namespace
}  // namespace mr
