#pragma once

namespace mr {

// The trigger-volume workload: `count` static trigger boxes of half size 0.3, one unit apart
// along z from z = 1, and one sphere of radius 0.25 moved by code from z = 0 to z = count + 1
// over `steps` physics steps of 1/60 s, all through scene objects, components and world
// frames. A step longer than a box's reach (1.1 units) passes boxes by, so a full pass needs
// at least (count + 1) / 1.1 steps.
struct TriggerBenchResult {
    int Entered = 0;  // trigger enters the sphere heard
    int Exited = 0;
    double MicrosecondsPerStep = 0.0;   // wall time of the physics stage per step
    double MicrosecondsPerFrame = 0.0;  // wall time of whole frames (one step each)
    double BuildMilliseconds = 0.0;     // creating the objects, their notices and first frame
};

// Throws std::invalid_argument unless count and steps are above 0.
TriggerBenchResult RunTriggerBench(int count, int steps);

}  // namespace mr
