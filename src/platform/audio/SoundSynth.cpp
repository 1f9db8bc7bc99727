/*
 * Renders sound effects and background loops into mono float buffers by summing decaying tones and
 * filtered noise. Cue and StageLoop each start from a silent buffer of the full length, let Add
 * and Noise mix their layers into it, and clip only once at the end, because overlapping layers
 * can exceed full scale. Pitches are given in Hz or, through Note, in semitones from A4. Noise
 * runs from fixed seeds and no changing state is kept between calls, so the same argument gives
 * the same samples again.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace mr {

namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
constexpr float Rate = static_cast<float>(SoundSynth::SampleRate);

enum class Wave { Sine, Square, Saw, Triangle };

// Phase counts whole cycles, not radians, and may grow without limit, as only its fraction is
// used: 2.25 reads the wave a quarter of the way through. The triangle starts at 1, crosses 0 at a
// quarter and reaches -1 at the half.
float WaveAt(Wave wave, float phase) {
    const float t = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(t * Tau);
        case Wave::Square:
            return t < 0.5f ? 0.6f : -0.6f;
        case Wave::Saw:
            return 2.0f * t - 1.0f;
        case Wave::Triangle:
            return 4.0f * std::abs(t - 0.5f) - 1.0f;
    }
    return 0.0f;
}

// A tone sliding from `from` to `to` Hz, rising over `attack` seconds and dying away
// exponentially by the end. With `wrap` it continues from the start past the buffer's end
// (for loops).
struct Tone {
    // The cues below fill this struct by position, so reordering fields silently changes the
    // sounds: start, length, from, to, shape, gain, attack, decay, vibrato.
    float Start = 0.0f, Length = 0.1f;
    float From = 440.0f, To = 440.0f;
    Wave Shape = Wave::Sine;
    float Gain = 0.5f, Attack = 0.005f;
    // How far the tone has died away by its end (e^-Decay).
    float Decay = 5.0f;
    // Share of the frequency by which the pitch sways either way: 0.02 moves a 500 Hz tone between
    // 490 and 510 Hz.
    float Vibrato = 0.0f;
};

// Mixes into what the buffer already holds, so layers can be added in any order. Without wrap,
// whatever runs past the end is cut off.
void Add(std::vector<float>& out, const Tone& tone, bool wrap = false) {
    const int first = static_cast<int>(tone.Start * Rate);
    const int count = static_cast<int>(tone.Length * Rate);
    const int size = static_cast<int>(out.size());
    float phase = 0.0f;
    for (int i = 0; i < count; ++i) {
        int at = first + i;
        if (at >= size) {
            if (!wrap) {
                break;
            }
            // Needs a buffer that is not empty, since the remainder by zero is undefined.
            at %= size;
        }
        const float t = static_cast<float>(i) / Rate;
        const float along = static_cast<float>(i) / static_cast<float>(count);
        const float frequency = (tone.From + (tone.To - tone.From) * along) *
                                (1.0f + tone.Vibrato * std::sin(t * 30.0f));
        // The phase is summed sample by sample because the frequency changes along the way;
        // multiplying the current frequency by the time would give a wrong pitch during a slide.
        phase += frequency / Rate;
        // The lower bound keeps an attack of 0 from dividing by zero.
        const float rise = std::min(1.0f, t / std::max(tone.Attack, 1e-4f));
        // The exponential alone would stop at e^-Decay, about 0.14 for a decay of 2, and end in a
        // click; the linear factor takes the rest down to silence.
        const float fall = std::exp(-tone.Decay * along) * (1.0f - along);
        out[static_cast<size_t>(at)] += tone.Gain * rise * fall * WaveAt(tone.Shape, phase);
    }
}

// White noise with a falling envelope, softened by a one-pole low-pass (`smooth` 0..1).
void Noise(std::vector<float>& out, float start, float length, float gain, float smooth,
           uint32_t seed) {
    const int first = static_cast<int>(start * Rate);
    const int count = static_cast<int>(length * Rate);
    // Unsigned arithmetic wraps by definition, so each seed gives a repeatable sequence.
    uint32_t state = seed * 2654435761u + 1u;
    float last = 0.0f;
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and are scaled to at least -1 and just below 1.
        const float white =
            static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        // Each sample moves part of the way towards the new noise value: smooth 0.6 goes 40
        // percent of it, 0 leaves the noise unfiltered and 1 would stay silent.
        last = last + (1.0f - smooth) * (white - last);
        const float along = static_cast<float>(i) / static_cast<float>(count);
        out[static_cast<size_t>(first + i)] +=
            gain * last * std::exp(-4.0f * along) * (1.0f - along);
    }
}

std::vector<float> Buffer(float seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * Rate), 0.0f);
}

// Twelve semitones double the frequency: 3 gives about 523 Hz and -12 gives 220 Hz.
float Note(float semitonesFromA4) {
    return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f);
}

void Clip(std::vector<float>& samples) {
    for (float& s : samples) {
        s = std::clamp(s, -1.0f, 1.0f);
    }
}

}  // namespace

std::vector<float> SoundSynth::Cue(SoundCue cue) {
    // Stays empty for a value outside the enum, which the clipping below accepts.
    std::vector<float> out;
    switch (cue) {
        case SoundCue::Coin:
            out = Buffer(0.22f);
            Add(out, {0.0f, 0.08f, 988.0f, 988.0f, Wave::Square, 0.35f, 0.002f, 2.0f});
            // Starts 0.02 s before the first tone ends, so the two notes run together without a
            // gap.
            Add(out, {0.06f, 0.16f, 1319.0f, 1319.0f, Wave::Square, 0.35f, 0.002f, 4.0f});
            break;
        case SoundCue::Gate:
            out = Buffer(0.35f);
            Add(out, {0.0f, 0.35f, 380.0f, 950.0f, Wave::Triangle, 0.5f, 0.01f, 3.0f, 0.02f});
            Add(out, {0.05f, 0.3f, 760.0f, 1900.0f, Wave::Sine, 0.2f, 0.01f, 4.0f});
            break;
        case SoundCue::WallHit:
            out = Buffer(0.18f);
            Add(out, {0.0f, 0.18f, 110.0f, 60.0f, Wave::Sine, 0.8f, 0.002f, 6.0f});
            Noise(out, 0.0f, 0.08f, 0.35f, 0.6f, 1);
            break;
        case SoundCue::WallBreak:
            out = Buffer(0.6f);
            Add(out, {0.0f, 0.45f, 90.0f, 40.0f, Wave::Sine, 0.8f, 0.002f, 4.0f});
            Noise(out, 0.0f, 0.6f, 0.6f, 0.3f, 2);
            Noise(out, 0.12f, 0.3f, 0.3f, 0.1f, 3);
            break;
        case SoundCue::Rage:
            out = Buffer(0.9f);
            Add(out, {0.0f, 0.9f, 90.0f, 200.0f, Wave::Saw, 0.35f, 0.05f, 2.0f, 0.05f});
            Add(out, {0.0f, 0.9f, 135.0f, 300.0f, Wave::Saw, 0.2f, 0.05f, 2.0f, 0.05f});
            Noise(out, 0.0f, 0.5f, 0.15f, 0.7f, 4);
            break;
        case SoundCue::PunchGiven:
            out = Buffer(0.15f);
            Noise(out, 0.0f, 0.06f, 0.5f, 0.2f, 5);
            Add(out, {0.0f, 0.15f, 200.0f, 80.0f, Wave::Sine, 0.8f, 0.001f, 5.0f});
            break;
        case SoundCue::PunchTaken:
            out = Buffer(0.25f);
            Noise(out, 0.0f, 0.1f, 0.4f, 0.5f, 6);
            Add(out, {0.0f, 0.25f, 140.0f, 55.0f, Wave::Sine, 0.8f, 0.001f, 4.0f});
            Add(out, {0.02f, 0.2f, 300.0f, 180.0f, Wave::Square, 0.12f, 0.005f, 5.0f});
            break;
        case SoundCue::Button:
            out = Buffer(0.05f);
            Add(out, {0.0f, 0.05f, 1500.0f, 1200.0f, Wave::Sine, 0.4f, 0.001f, 6.0f});
            break;
        case SoundCue::Won: {
            out = Buffer(0.9f);
            const float notes[] = {3.0f, 7.0f, 10.0f, 15.0f};  // C, E, G, C above A4
            for (int i = 0; i < 4; ++i) {
                const float f = Note(notes[i]);
                // Notes start 0.12 s apart and overlap; the last begins at 0.36 s and rings for
                // 0.5 s, ending at 0.86 s, inside the 0.9 s buffer. A longer note would need a
                // longer buffer.
                Add(out, {0.12f * static_cast<float>(i), i == 3 ? 0.5f : 0.2f, f, f, Wave::Square,
                          0.25f, 0.005f, 3.0f});
            }
            break;
        }
        case SoundCue::Lost: {
            out = Buffer(0.95f);
            const float notes[] = {-2.0f, -6.0f, -9.0f};  // G, E flat, C below A4
            for (int i = 0; i < 3; ++i) {
                const float f = Note(notes[i]);
                // The last note sinks to 0.94 of its pitch, about a semitone, and ends at 0.94 s,
                // just within the buffer.
                Add(out, {0.22f * static_cast<float>(i), i == 2 ? 0.5f : 0.24f, f,
                          i == 2 ? f * 0.94f : f, Wave::Triangle, 0.45f, 0.01f, 2.0f});
            }
            break;
        }
    }
    Clip(out);
    return out;
}

std::vector<float> SoundSynth::StageLoop(int stage) {
    struct Mood {
        float Root;    // semitones from A4
        int Steps[8];  // scale steps of the bass line
        Wave Bass, Pad;
        float StepSeconds;
    };
    static const Mood moods[] = {
        {-21.0f, {0, 4, 7, 4, 5, 9, 7, 4}, Wave::Triangle, Wave::Sine, 0.5f},  // meadow: bright
        {-17.0f, {0, 1, 4, 1, 5, 4, 1, 0}, Wave::Saw, Wave::Triangle, 0.5f},   // desert: exotic
        {-12.0f, {0, 3, 7, 10, 7, 3, 5, 3}, Wave::Sine, Wave::Sine, 0.75f},    // glacier: slow
        {-26.0f, {0, 0, 3, 0, 1, 0, 6, 5}, Wave::Saw, Wave::Triangle, 0.45f},  // volcano: low
    };
    // The remainder of a negative number is negative in C++, so 4 is added and the remainder taken
    // again: stage -1 becomes -1, then 3, the last mood.
    const Mood& mood = moods[((stage % 4) + 4) % 4];
    // Sixteen steps play the eight-step bass line twice; at 0.5 s a step the loop lasts 8 s.
    std::vector<float> out = Buffer(mood.StepSeconds * 16.0f);
    for (int i = 0; i < 16; ++i) {
        const float start = mood.StepSeconds * static_cast<float>(i);
        const float f = Note(mood.Root + static_cast<float>(mood.Steps[i % 8]));
        // Each bass note outlasts its step by a fifth. In an 8 s loop the last one starts at 7.5 s
        // and lasts 0.6 s, so its final 0.1 s wraps onto the beginning and hides the seam.
        Add(out, {start, mood.StepSeconds * 1.2f, f, f, mood.Bass, 0.12f, 0.01f, 3.0f}, true);
        if (i % 4 == 0) {
            // A soft chord over the root and fifth, held across four steps.
            for (float interval : {12.0f, 19.0f}) {
                // 12 is the octave and 19 the fifth above it, both counted from the current bass
                // note.
                const float p = Note(mood.Root + static_cast<float>(mood.Steps[i % 8]) + interval);
                // Lasting 4.5 steps with a slow rise, each chord fades out under the start of the
                // next, and the last one wraps round to the first.
                Add(out, {start, mood.StepSeconds * 4.5f, p, p, mood.Pad, 0.05f, 0.3f, 1.5f}, true);
            }
        }
    }
    Clip(out);
    return out;
}

}  // namespace mr
