#pragma once

#include "platform/core/Component.h"
#include "platform/math/MathTypes.h"
#include "platform/rendering/DrawnComponents.h"

namespace mr {

// A burst of particles at its object, as data: the window draws a simple burst in
// `StartColor` while it plays. Playing runs for `Duration` seconds (over and over when
// looping); playing again restarts it. Deactivating the object stops it; activating it plays
// it again when it plays on creation.
class ParticleEffect final : public Component {
    MR_COMPONENT(ParticleEffect)

public:
    void Fields(FieldVisitor& v) override;

    void Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    // Seconds since the last play (within the loop when looping).
    float Time() const { return _time; }
    float Duration() const { return _duration; }
    bool Loop() const { return _loop; }
    bool PlayOnCreation() const { return _playOnCreation; }
    void SetPlayOnCreation(bool play) { _playOnCreation = play; }
    const Color& StartColor() const { return _startColor; }
    // Particles in one burst, for the window.
    int Count() const { return _count; }
    // Its place in the world's DrawnComponents, if it keeps one.
    DrawnSlot& DrawnPlace() { return _drawnPlace; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float _duration = 1.0f;
    bool _loop = false;
    bool _playOnCreation = true;
    Color _startColor;
    int _count = 20;

    bool _playing = false;
    float _time = 0.0f;
    DrawnSlot _drawnPlace;
};

}  // namespace mr
