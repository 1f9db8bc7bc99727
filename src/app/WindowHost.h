#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/World.h"
#include "render/Window.h"

namespace mr {

class IInputSource;
class IKeyValueStore;
class SceneRenderer;
class WindowInput;

// The game in a window: the same set-up as the headless host (the scene list of the data
// folder, the boot scene or a given scene file first, the given store) with the window's renderer
// and, when playing, its mouse and touch input. The data folder must be set before; the store must
// outlive the host. Each run ends with the app's quit, so the level saves.
class WindowHost {
public:
    // Throws WindowError when no window can be opened.
    WindowHost(IKeyValueStore& store, const WindowOptions& window, uint64_t seed);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    World& GetWorld() { return _world; }

    // Opens this scene file instead of the scene list's scene 0 (as headless --scene).
    void SetSceneFile(std::string file) { _sceneFile = std::move(file); }

    // Prints the run's trace to standard output, as `headless --trace` does.
    void SetTrace(bool trace) { _trace = trace; }
    // Records the session's pointer into this input script (see SessionRecorder).
    // `adsMode` is the simulated ads' mode the session plays with (see AdsMode).
    void SetRecording(std::filesystem::path file, std::string adsMode) {
        _recording = std::move(file);
        _adsMode = std::move(adsMode);
    }

    // Plays until the window is closed, or for `frames` frames when above 0. The game steps
    // 1/60 s a frame, as headless, so a recording plays back the same; drawing is paced to
    // the scene's target frame rate (a slow frame slows the game rather than stepping it
    // further). The pointer is the window's mouse and touch, or `script` (fitted to the
    // window) when given.
    void Play(int frames = 0, std::unique_ptr<IInputSource> script = nullptr);

    // Runs `frames` frames of 1/60 s with `input` (null: the pointer stays up) and writes the
    // last one to `png`. Nothing from the window's devices reaches the game, so the picture
    // depends only on the data, the store, the seed and the input.
    void Capture(int frames, std::unique_ptr<IInputSource> input, const std::filesystem::path& png);

    // Frame costs over `frames` frames of 1/60 s, in seconds per frame.
    struct Timings {
        double Frame = 0.0;     // one whole frame: game, drawing, presenting
        double Game = 0.0;      // the world's frame without its drawing
        double Renderer = 0.0;  // drawing, until GL has finished it
        double Present = 0.0;   // the buffer swap
        // The middle whole frame: a machine busy with other work slows some frames a lot,
        // which moves the mean but hardly the median.
        double MedianFrame = 0.0;
        int Meshes = 0;  // drawn in the last frame
    };
    // `input` as for Capture, so a scripted run can be measured rather than a standing runner.
    // The first `skip` frames are played and drawn but not counted, so a later moment of a
    // script (a boss fight) can be measured on its own.
    Timings Measure(int frames, std::unique_ptr<IInputSource> input, int skip = 0);

private:
    // A script's screen positions are fitted to the window.
    void UseScript(std::unique_ptr<IInputSource> input);
    void PumpEvents(bool feedInput);
    void LoadFirstScene();

    // Declared first: the world's renderer frees its GL objects before the window goes.
    Window _window;
    World _world;
    SceneRenderer* _renderer = nullptr;
    WindowInput* _input = nullptr;
    std::string _sceneFile;
    std::filesystem::path _recording;
    std::string _adsMode;
    uint64_t _seed = 0;
    bool _trace = false;
};

}  // namespace mr
