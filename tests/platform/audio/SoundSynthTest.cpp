#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/SoundSynth.h"

namespace mr {
namespace {

float Peak(const std::vector<float>& s, size_t from, size_t to) {
    float peak = 0.0f;
    for (size_t i = from; i < std::min(to, s.size()); ++i) {
        peak = std::max(peak, std::abs(s[i]));
    }
    return peak;
}

constexpr size_t Ms(float ms) {
    return static_cast<size_t>(ms * SoundSynth::SampleRate / 1000.0f);
}

// Every cue is short, heard at once (no lag before it) and dies away to silence (no click at
// its end), and stays within full scale.
TEST(SoundSynth, EveryCueIsShortStartsAtOnceAndEndsInSilence) {
    for (int c = 0; c < SoundCueCount; ++c) {
        SCOPED_TRACE(c);
        const std::vector<float> s = SoundSynth::Cue(static_cast<SoundCue>(c));
        ASSERT_FALSE(s.empty());
        EXPECT_LE(s.size(), Ms(1000.0f));
        EXPECT_GT(Peak(s, 0, Ms(30.0f)), 0.05f) << "heard within 30 ms";
        EXPECT_LT(Peak(s, s.size() - Ms(2.0f), s.size()), 0.02f) << "silent at its end";
        EXPECT_LE(Peak(s, 0, s.size()), 1.0f);
    }
}

// Each stage has a loop of its own: quiet, several seconds long, and joined up with itself.
TEST(SoundSynth, EachStageLoopsQuietlyAndSeamlessly) {
    std::vector<std::vector<float>> loops;
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE(stage);
        std::vector<float> s = SoundSynth::StageLoop(stage);
        ASSERT_GT(s.size(), Ms(5000.0f));
        double energy = 0.0;
        for (float x : s) {
            energy += x * x;
        }
        const double rms = std::sqrt(energy / static_cast<double>(s.size()));
        EXPECT_GT(rms, 0.01);
        EXPECT_LT(rms, 0.2);
        // The step across the join is no bigger than the loop's ordinary steps.
        float biggestStep = 0.0f;
        for (size_t i = 1; i < s.size(); ++i) {
            biggestStep = std::max(biggestStep, std::abs(s[i] - s[i - 1]));
        }
        EXPECT_LE(std::abs(s.front() - s.back()), biggestStep);
        loops.push_back(std::move(s));
    }
    for (size_t a = 0; a < loops.size(); ++a) {
        for (size_t b = a + 1; b < loops.size(); ++b) {
            EXPECT_NE(loops[a], loops[b]) << a << " and " << b;
        }
    }
    EXPECT_EQ(loops[1], SoundSynth::StageLoop(5));
}

}  // namespace
}  // namespace mr
