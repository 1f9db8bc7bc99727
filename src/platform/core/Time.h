#pragma once

#include <cstdint>

namespace mr {

// The clock of a world. App time runs from the start of the process's world and is not reset
// by scene loads. Inside fixed steps `DeltaTime()` is the fixed step, as physics code expects.
class Time {
public:
    static constexpr float DefaultFixedDeltaTime = 0.02f;

    float Now() const { return static_cast<float>(_now); }
    double NowPrecise() const { return _now; }
    float DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float FrameDeltaTime() const { return _deltaTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    int64_t FrameCount() const { return _frameCount; }
    int TargetFrameRate() const { return _targetFrameRate; }
    bool InFixedStep() const { return _inFixedStep; }

    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    void SetFixedDeltaTime(float seconds);

private:
    friend class World;

    void BeginFrame(float deltaTime);

    double _now = 0.0;
    float _deltaTime = 0.0f;
    float _fixedDeltaTime = DefaultFixedDeltaTime;
    int64_t _frameCount = 0;
    int _targetFrameRate = -1;  // -1: as fast as the host likes
    bool _inFixedStep = false;
};

}  // namespace mr
