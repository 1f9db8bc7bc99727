#pragma once

#include <vector>

#include "platform/audio/SoundCue.h"

namespace mr {

// Makes the game's sounds from simple waves and noise, so the game ships no sound files:
// every cue a short sound that starts at once and fades to silence, and each environment
// stage a quiet loop of its own that joins up with itself.
class SoundSynth {
public:
    static constexpr int SampleRate = 22050;

    static std::vector<float> Cue(SoundCue cue);
    // Stage 0 to 3; any other number takes the stage it is modulo 4.
    static std::vector<float> StageLoop(int stage);
};

}  // namespace mr
