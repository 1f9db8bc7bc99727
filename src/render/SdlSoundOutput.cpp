/*
 * Plays sounds by mixing them into the blocks an SDL audio device asks for. Open returns a running
 * output, or null when there is no audio to be had. Play, Loop and StopAll change the voices under
 * the device lock, which SDL also holds while it runs the callback, so Mix takes no lock of its
 * own.
 */
#include "render/SdlSoundOutput.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/audio/SoundSynth.h"
#include "platform/log/Log.h"

namespace mr {

namespace {

// Whether any sound server or sound card could be there. Asking SDL on a machine with
// neither makes the ALSA library print a page of errors before SDL reports failure.
bool MayHaveAudio() {
    namespace fs = std::filesystem;
    // With an error code, a failed lookup counts as "not there" instead of throwing.
    std::error_code ignored;
    // Either variable can point to a driver or server that leaves no trace in the paths checked
    // below.
    if (std::getenv("SDL_AUDIODRIVER") != nullptr || std::getenv("PULSE_SERVER") != nullptr) {
        return true;
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        const fs::path dir(runtime);
        if (fs::exists(dir / "pulse" / "native", ignored) ||
            fs::exists(dir / "pipewire-0", ignored)) {
            return true;
        }
    }
    return fs::exists("/dev/snd", ignored) && !fs::is_empty("/dev/snd", ignored);
}

}  // namespace

std::unique_ptr<SdlSoundOutput> SdlSoundOutput::Open() {
    if (!MayHaveAudio()) {
        Log::Info("sound: no audio device or sound server here, playing silently");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("sound: no audio ({}), playing silently", SDL_GetError());
        return nullptr;
    }
    // The object must exist before the device, as the callback is given its address. SDL opens
    // devices paused, so Mix first runs after the unpause below, when _device is set.
    std::unique_ptr<SdlSoundOutput> output(new SdlSoundOutput());
    SDL_AudioSpec wanted{};
    wanted.freq = SoundSynth::SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = &SdlSoundOutput::Callback;
    wanted.userdata = output.get();
    SDL_AudioSpec got{};
    // SDL converts to whatever the device wants.
    output->_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (output->_device == 0) {
        Log::Info("sound: no audio device ({}), playing silently", SDL_GetError());
        // _device is still 0, so the destructor will not quit the subsystem; this call balances
        // the init.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(output->_device, 0);
    return output;
}

SdlSoundOutput::~SdlSoundOutput() {
    if (_device != 0) {
        // Closing the device ends the callbacks before the voices they read are destroyed.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlSoundOutput::Play(SoundSamples samples, float volume) {
    if (!samples || samples->empty()) {
        return;
    }
    SDL_LockAudioDevice(_device);
    // Voices stand in starting order, so the front is the oldest: a 13th cue drops the first. The
    // loop does not count towards the limit.
    if (_voices.size() >= MaxVoices) {
        _voices.erase(_voices.begin());
    }
    _voices.push_back({std::move(samples), 0, volume});
    SDL_UnlockAudioDevice(_device);
}

void SdlSoundOutput::Loop(SoundSamples samples, float volume) {
    SDL_LockAudioDevice(_device);
    // Null or empty samples end the loop. Mix takes a remainder by the loop's length, so an empty
    // one must not get in.
    _loop = samples && !samples->empty() ? Voice{std::move(samples), 0, volume} : Voice{};
    SDL_UnlockAudioDevice(_device);
}

void SdlSoundOutput::StopAll() {
    SDL_LockAudioDevice(_device);
    _voices.clear();
    _loop = Voice{};
    SDL_UnlockAudioDevice(_device);
}

void SdlSoundOutput::Callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlSoundOutput*>(self)->Mix(reinterpret_cast<float*>(stream),
                                            bytes / static_cast<int>(sizeof(float)));
}

void SdlSoundOutput::Mix(float* out, int count) {
    std::fill(out, out + count, 0.0f);
    if (_loop.Samples) {
        const std::vector<float>& loop = *_loop.Samples;
        for (int i = 0; i < count; ++i) {
            out[i] += loop[_loop.Position] * _loop.Volume;
            _loop.Position = (_loop.Position + 1) % loop.size();
        }
    }
    for (Voice& voice : _voices) {
        const std::vector<float>& samples = *voice.Samples;
        for (int i = 0; i < count && voice.Position < samples.size(); ++i) {
            out[i] += samples[voice.Position++] * voice.Volume;
        }
    }
    // Removal waits until the mixing loop is over, because erasing inside it would upset the
    // iteration.
    std::erase_if(_voices, [](const Voice& v) { return v.Position >= v.Samples->size(); });
    // Sums can pass full scale: 0.8 plus 0.7 is held at 1.
    for (int i = 0; i < count; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

}  // namespace mr
