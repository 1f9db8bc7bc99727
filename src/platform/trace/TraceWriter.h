#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/WorldSystem.h"
#include "platform/events/Event.h"
#include "platform/trace/TraceLine.h"

namespace mr {

class World;

// The trace of a headless run, in two line forms:
//   t <frame> key=value ...         a sample every `SampleInterval` frames
//   e <frame> <event> key=value ... whenever something worth seeing happens
// Game code feeds it without knowing the host: it adds key providers (asked for their keys
// on every sample, in the order added) and writes events. Until a host gives it an output it
// writes nothing and asks nobody, so feeding it costs nothing in a normal run.
class TraceWriter : public WorldSystem {
public:
    static constexpr int SampleInterval = 10;

    explicit TraceWriter(World& world) : _world(world) {}

    // Host: where lines go (each without its newline). Empty: tracing off.
    void SetOutput(std::function<void(const std::string&)> output) { _output = std::move(output); }
    bool Enabled() const { return static_cast<bool>(_output); }
    // Host, after every frame: writes the sample line on every `SampleInterval`-th frame.
    void FrameEnded();

    // Game code: adds keys to every sample while the subscription lives; `owner` is the
    // component that provides them (skipped once it is gone).
    Subscription AddKeys(const Object* owner, std::function<void(TraceLine&)> provider);
    // Game code: one event line now, its keys filled by `fill`.
    void WriteEvent(std::string_view name, const std::function<void(TraceLine&)>& fill = {});

private:
    void Write(const std::string& line) const { _output(line); }

    World& _world;
    std::function<void(const std::string&)> _output;
    mr::Event<TraceLine&> _providers;
};

}  // namespace mr
