/*
 * Pins down how AddBurst turns an age and a seed into particles: gathered at the origin at first,
 * then spread, smaller and paler, and gone once the duration has passed. One helper fixes origin,
 * duration, count and tint, so the tests vary only age and seed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/ParticleBurst.h"

namespace mr {
namespace {

std::vector<ParticlePoint> Burst(float time, uint32_t seed = 7) {
    std::vector<ParticlePoint> points;
    AddBurst(points, {0.0f, 1.0f, 0.0f}, time, 2.0f, 30, {1.0f, 0.5f, 0.0f, 1.0f}, seed);
    return points;
}

TEST(ParticleBurstTest, SpreadsFromTheOriginAndFadesOutByTheEnd) {
    const auto start = Burst(0.0f);
    ASSERT_EQ(start.size(), 30u);
    for (const ParticlePoint& p : start) {
        EXPECT_EQ(p.Position, Vec3(0.0f, 1.0f, 0.0f));
        EXPECT_FLOAT_EQ(p.Tint.A, 1.0f);
    }
    const auto middle = Burst(1.0f);
    float spread = 0.0f;
    for (size_t i = 0; i < middle.size(); ++i) {
        // Both bursts use seed 7, so index i is the same particle at 0 s and 1 s; the sum over 30
        // is the mean distance travelled.
        spread += glm::length(middle[i].Position - start[i].Position);
        EXPECT_EQ(middle[i].Tint.R, 1.0f) << "in the effect's colour";
        EXPECT_LT(middle[i].Tint.A, 1.0f);
        EXPECT_LT(middle[i].Size, start[i].Size);
    }
    EXPECT_GT(spread / 30.0f, 0.5f) << "particles fly apart";
    for (const ParticlePoint& p : Burst(2.0f)) {
        EXPECT_FLOAT_EQ(p.Tint.A, 0.0f);
    }
    EXPECT_TRUE(Burst(2.1f).empty()) << "over after its duration";
    EXPECT_TRUE(Burst(-0.1f).empty());
}

// Drawing never rolls the world's chance: the same effect looks the same every run, and
// different effects differ.
TEST(ParticleBurstTest, DirectionsComeFromTheSeedAlone) {
    const auto a = Burst(1.0f, 3), again = Burst(1.0f, 3), other = Burst(1.0f, 4);
    int different = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Position, again[i].Position);
        // The comparison adds 1 for each particle that the other seed moved elsewhere.
        different += a[i].Position != other[i].Position;
    }
    EXPECT_GT(different, 25);
}

}  // namespace
}  // namespace mr
