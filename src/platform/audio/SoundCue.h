#pragma once

namespace mr {

// The short sounds of the game, each made by SoundSynth.
enum class SoundCue {
    Coin,
    Gate,
    WallHit,
    WallBreak,
    Rage,
    PunchGiven,
    PunchTaken,
    Button,
    Won,
    Lost,
};

inline constexpr int SoundCueCount = 10;

}  // namespace mr
