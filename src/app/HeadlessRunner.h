#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/input/IInputSource.h"

namespace mr {

class IKeyValueStore;
class World;

// The game loop without a window: boots on scene 0 (or a given scene file) and runs frames of
// a fixed 1/60 s.
// It prints `scene <build index> <name>` for every scene that becomes active and, after the
// last frame, `frames <N> scene <build index>`; then the app quits (every component gets its
// quit notice, so the level saves). The data folder and the scene list's file must be set up
// before `Run`; the store must outlive the runner.
class HeadlessRunner {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    HeadlessRunner(IKeyValueStore& store, uint64_t seed, std::ostream& out)
        : _store(store), _seed(seed), _out(out) {}

    // Opens this scene file instead of the scene list's scene 0.
    void SetSceneFile(std::string file) { _sceneFile = std::move(file); }
    // Prints the run's trace (see TraceWriter) between the other lines.
    void SetTrace(bool trace) { _trace = trace; }
    // Every line of the run goes here (without its newline) instead of to the stream.
    void SetLineSink(std::function<void(const std::string&)> sink) { _sink = std::move(sink); }

    // The run's pointer comes from this source (an input script); without one it stays up.
    void SetInput(std::unique_ptr<IInputSource> input) { _input = std::move(input); }

    // Called with the run's world before its first scene loads (the day, the events file).
    void SetWorldSetUp(std::function<void(World&)> setUp) { _setUp = std::move(setUp); }

    // Returns how many scene loads failed during the run (each logged as an error).
    int Run(int frames);

private:
    void Emit(const std::string& line);

    IKeyValueStore& _store;
    uint64_t _seed;
    std::ostream& _out;
    std::unique_ptr<IInputSource> _input;
    std::string _sceneFile;
    bool _trace = false;
    std::function<void(const std::string&)> _sink;
    std::function<void(World&)> _setUp;
};

}  // namespace mr
