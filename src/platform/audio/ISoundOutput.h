#pragma once

#include <memory>
#include <vector>

namespace mr {

// Mono samples in [-1, 1] at SoundSynth::SampleRate, shared between the game and the device.
using SoundSamples = std::shared_ptr<const std::vector<float>>;

// Where sounds are heard: a device that mixes them. Calls come from the game's thread; an
// output plays what it is handed in its own time and keeps the samples alive while it does.
class ISoundOutput {
public:
    virtual ~ISoundOutput() = default;

    // Plays a sound once, over whatever else is playing.
    virtual void Play(SoundSamples samples, float volume) = 0;
    // Replaces the background loop (null: silence); it repeats until replaced.
    virtual void Loop(SoundSamples samples, float volume) = 0;
    // Stops every sound still playing, the loop included.
    virtual void StopAll() = 0;
};

}  // namespace mr
