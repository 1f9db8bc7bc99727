#pragma once

#include <array>
#include <memory>

#include "platform/audio/ISoundOutput.h"
#include "platform/audio/SoundCue.h"
#include "platform/core/WorldSystem.h"

namespace mr {

class World;

// The world's sound: the cues and stage loops, played on one output, and the switch the
// sound setting turns. A world system, so the switch and the loop survive scene loads.
// `world.Require<SoundService>()` makes it without an output: everything is silent and no
// sound is even made (headless runs). The window adds `SoundService(world, output)` with
// `World::AddSystem` before anything plays.
class SoundService final : public WorldSystem {
public:
    static constexpr float CueVolume = 0.7f;
    static constexpr float LoopVolume = 0.35f;

    explicit SoundService(World& world);
    // Throws std::invalid_argument when `output` is null.
    SoundService(World& world, std::unique_ptr<ISoundOutput> output);

    bool HasOutput() const { return _output != nullptr; }

    void Play(SoundCue cue);
    // The stage's loop from now on (replacing any other); -1 for none.
    void PlayStageLoop(int stage);
    int StageLoop() const { return _stage; }

    // Off: every sound stops and cues are ignored; on again, the stage's loop resumes.
    void SetActive(bool active);
    bool IsActive() const { return _active; }

private:
    // Made on first use and kept.
    const SoundSamples& CueSamples(SoundCue cue);
    void StartLoop();

    std::unique_ptr<ISoundOutput> _output;
    std::array<SoundSamples, SoundCueCount> _cues{};
    std::array<SoundSamples, 4> _loops{};
    int _stage = -1;
    bool _active = true;
};

}  // namespace mr
