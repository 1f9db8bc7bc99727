/*
 * Plays cues and a looping stage track on an optional output, synthesising samples on first use
 * and caching them. The chosen stage is remembered even while sound is off or there is no output,
 * and SetActive uses it to restart the loop.
 */
#include "services/sound/SoundService.h"

#include <stdexcept>

#include "platform/audio/SoundSynth.h"

namespace mr {

SoundService::SoundService(World&) {}

SoundService::SoundService(World&, std::unique_ptr<ISoundOutput> output)
    : _output(std::move(output)) {
    if (!_output) {
        throw std::invalid_argument("SoundService needs an output");
    }
}

const SoundSamples& SoundService::CueSamples(SoundCue cue) {
    SoundSamples& slot = _cues.at(static_cast<size_t>(cue));
    if (!slot) {
        slot = std::make_shared<const std::vector<float>>(SoundSynth::Cue(cue));
    }
    return slot;
}

void SoundService::Play(SoundCue cue) {
    // Tested before CueSamples, so a silent service synthesises nothing.
    if (_output && _active) {
        _output->Play(CueSamples(cue), CueVolume);
    }
}

void SoundService::PlayStageLoop(int stage) {
    // Asking again for the current stage must not restart its loop.
    if (stage == _stage) {
        return;
    }
    _stage = stage;
    StartLoop();
}

void SoundService::StartLoop() {
    if (!_output || !_active) {
        return;
    }
    if (_stage < 0) {
        _output->Loop(nullptr, 0.0f);
        return;
    }
    // Stages four apart share a slot: stage 6 uses slot 2, as stage 2 does, and whichever comes
    // first fills it.
    SoundSamples& slot = _loops.at(static_cast<size_t>(_stage % 4));
    if (!slot) {
        slot = std::make_shared<const std::vector<float>>(SoundSynth::StageLoop(_stage));
    }
    _output->Loop(slot, LoopVolume);
}

void SoundService::SetActive(bool active) {
    if (active == _active) {
        return;
    }
    _active = active;
    if (!_output) {
        return;
    }
    if (_active) {
        StartLoop();
    } else {
        _output->StopAll();
    }
}

}  // namespace mr
