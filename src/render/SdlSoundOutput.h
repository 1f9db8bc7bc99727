#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/audio/ISoundOutput.h"

namespace mr {

// Plays the game's sounds on SDL's default audio device: a small mixer of its own adds up
// the sounds still playing and the loop, in SDL's audio thread. The game's thread hands
// sounds over under the device's lock; the mixer holds the samples while it plays them.
class SdlSoundOutput final : public ISoundOutput {
public:
    // The opened device, or null (with one line in the log) when there is none.
    static std::unique_ptr<SdlSoundOutput> Open();
    ~SdlSoundOutput() override;
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    void Play(SoundSamples samples, float volume) override;
    void Loop(SoundSamples samples, float volume) override;
    void StopAll() override;

private:
    struct Voice {
        SoundSamples Samples;
        size_t Position = 0;
        float Volume = 1.0f;
    };
    // At most this many cues at once; the oldest gives way.
    static constexpr size_t MaxVoices = 12;

    SdlSoundOutput() = default;
    static void Callback(void* self, Uint8* stream, int bytes);
    void Mix(float* out, int count);

    SDL_AudioDeviceID _device = 0;
    std::vector<Voice> _voices;
    Voice _loop;
};

}  // namespace mr
