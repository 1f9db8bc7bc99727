#pragma once

namespace mr {

// The trigger-volume workload: `count` static trigger boxes of half size 0.3, one unit apart
// along z from z = 1, and one sphere of radius 0.25 moved by code through all of them at
// (count + 1) / 60 units per second, for `steps` physics steps of 1/60 s, all through scene
// objects, components and world frames.
struct TriggerBenchResult {
    int Entered = 0;  // trigger enters the sphere heard
    int Exited = 0;
    double MicrosecondsPerStep = 0.0;   // wall time of the physics stage per step
    double MicrosecondsPerFrame = 0.0;  // wall time of whole frames (one step each)
};

// Throws std::invalid_argument unless count and steps are above 0.
TriggerBenchResult RunTriggerBench(int count, int steps);

}  // namespace mr
