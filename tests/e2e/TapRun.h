#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/GameProcess.h"
#include "e2e/TraceRead.h"

namespace mr::test {

// A headless run of one scene file with a fresh store, a tap on the start control at frame 20
// and no other input: a runner that keeps to the centre line.
struct TapRun {
    ProcessResult Process;
    std::vector<TraceEntry> Trace;

    std::vector<TraceEntry> Samples() const {
        std::vector<TraceEntry> samples;
        for (const TraceEntry& entry : Trace) {
            if (entry.IsSample()) {
                samples.push_back(entry);
            }
        }
        return samples;
    }
    bool Died() const {
        for (const TraceEntry& entry : Trace) {
            if (entry.Event == "death") {
                return true;
            }
        }
        return false;
    }
    // The first sample on `segment` at or past `z`; the last sample when there is none.
    TraceEntry SampleAt(float z, const std::string& segment) const {
        const std::vector<TraceEntry> samples = Samples();
        for (const TraceEntry& s : samples) {
            if (s.Keys.at("segment") == segment && s.Number("z") >= z) {
                return s;
            }
        }
        return samples.back();
    }
};

inline TapRun PlayTapOnly(const std::string& sceneFile, int frames) {
    TempDir dir;
    const std::string input = (dir.Path() / "input.jsonl").string();
    std::ofstream(input) << R"({"frame": 20, "x": 540, "y": 900, "down": true}
{"frame": 22, "x": 540, "y": 900, "down": false}
)";
    TapRun run;
    run.Process =
        RunGameProcess({"headless", "--scene", sceneFile, "--frames", std::to_string(frames),
                        "--trace", "--input", input, "--store", (dir.Path() / "store.db").string()},
                       true);
    run.Trace = ReadTrace(run.Process.Out);
    return run;
}

}  // namespace mr::test
