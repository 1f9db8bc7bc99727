/*
 * Steps the world in fixed 1/60 s frames and shows each one in a window, through three loops:
 * interactive play, capture to a PNG and timed measurement. The renderer is a system of the world,
 * so drawing happens inside World::Frame and the loops only present the result. Each run connects
 * its input before loading the first scene and ends with Quit. Window events are drained every
 * frame, but only play without a script passes them on to the game.
 */
#include "app/WindowHost.h"

#include <GL/glew.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>
#include <vector>

#include "app/ButtonTaps.h"
#include "app/FittedInput.h"
#include "app/Replays.h"
#include "app/SessionRecorder.h"
#include "frame/boot/GameLayers.h"
#include "platform/core/Calendar.h"
#include "platform/input/Input.h"
#include "platform/rendering/Screen.h"
#include "platform/scene/SceneList.h"
#include "platform/trace/TraceWriter.h"
#include "render/FramePacing.h"
#include "render/SceneRenderer.h"
#include "render/Screenshot.h"
#include "render/SdlSoundOutput.h"
#include "render/WindowInput.h"
#include "services/sound/SoundService.h"

namespace mr {

namespace {

using Clock = std::chrono::steady_clock;
// Game time handed to the world per frame, whatever the real clock says: 600 frames are 10 s of
// game time on a fast or a slow machine.
constexpr float FixedFrameTime = 1.0f / 60.0f;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

// The window is built before the renderer, which draws into it. The world takes ownership of the
// renderer, and `_renderer` is a borrowed pointer, taken before the move, from which Measure reads
// its figures.
WindowHost::WindowHost(IKeyValueStore& store, const WindowOptions& window, uint64_t seed)
    : _window(window), _world(GameWorldOptions(&store, seed)), _seed(seed) {
    _world.SetSceneList(SceneList::LoadDefault());
    auto renderer = std::make_unique<SceneRenderer>(_world, _window);
    _renderer = renderer.get();
    _world.AddSystem(std::move(renderer));
}

WindowHost::~WindowHost() = default;

// Empties the whole event queue, then passes on the current window size, so a resize reaches the
// UI before the next frame. With `feedInput` false the events are still drained but the game does
// not see them.
void WindowHost::PumpEvents(bool feedInput) {
    SDL_Event event;
    while (_window.NextEvent(event)) {
        if (feedInput && _input != nullptr) {
            _input->Handle(event);
        }
    }
    const Vec2 pixels(_window.Width(), _window.Height());
    // A size with a zero side is skipped, so the UI keeps its last usable layout.
    if (pixels.x > 0.0f && pixels.y > 0.0f) {
        // The UI lays out for the window, whatever the input source believes the screen is.
        _world.Require<Screen>().SetSize(pixels);
    }
    // Both sizes are needed because SDL gives mouse positions in window units, which can be fewer
    // than the pixels on a high-density display.
    if (feedInput && _input != nullptr) {
        _input->SetSizes(pixels, Vec2(_window.UnitWidth(), _window.UnitHeight()));
    }
}

void WindowHost::LoadFirstScene() {
    if (_sceneFile.empty()) {
        _world.LoadSceneNow(0);
    } else {
        _world.LoadSceneFileNow(_sceneFile);
    }
}

void WindowHost::Play(int frames, std::unique_ptr<IInputSource> script) {
    const Vec2 size(_window.Width(), _window.Height());
    std::unique_ptr<IInputSource> source;
    if (script) {
        // Takes the raw pointer before the script is moved into FittedInput. The move hands over
        // ownership but not the object's place, so the pointer stays good while the source lives.
        ConnectButtonTaps(_world, script.get(), size);
        source = std::make_unique<FittedInput>(std::move(script), size);
    } else {
        auto input = std::make_unique<WindowInput>();
        // Borrowed: the source chain given to Input below owns it. It stays null for a scripted
        // run, which is how the loop knows not to feed window events.
        _input = input.get();
        source = std::move(input);
    }
    if (!_recording.empty()) {
        // The header holds the store as the session finds it, before the boot scene runs.
        source = std::make_unique<SessionRecorder>(
            std::move(source), _recording,
            Replays::Header(size, _seed, _world.Require<Calendar>().Today(), _adsMode,
                            _world.Store()),
            size);
    }
    // Set before the first scene loads, so that its first frames already read this source.
    _world.Require<Input>().SetSource(std::move(source));
    TraceWriter& trace = _world.Require<TraceWriter>();
    if (_trace) {
        trace.SetOutput([](const std::string& line) { std::cout << line << "\n"; });
    }
    // Only a played game is heard; without a device it plays silently.
    if (auto sound = SdlSoundOutput::Open()) {
        _world.AddSystem(std::make_unique<SoundService>(_world, std::move(sound)));
    }
    LoadFirstScene();
    // A count of 0 or less has no limit; the loop then ends only when the window is asked to
    // close.
    for (int i = 0; frames <= 0 || i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        PumpEvents(_input != nullptr);
        // Checked between pumping and stepping, so a close request ends the run without playing
        // one more frame.
        if (_window.CloseRequested()) {
            break;
        }
        _world.Frame(FixedFrameTime);
        trace.FrameEnded();
        _window.Present();
        // The measured time includes Present, so time spent waiting there for vsync is not slept a
        // second time.
        const double wait = FramePacing::WaitAfterFrame(Seconds(Clock::now() - start),
                                                        _world.GetTime().TargetFrameRate());
        if (wait > 0.0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
    // Reached both by closing the window and by running out of frames, so either way the game gets
    // its quit.
    _world.Quit();
}

// A null input leaves the world's input source as it was.
void WindowHost::UseScript(std::unique_ptr<IInputSource> input) {
    if (input) {
        ConnectButtonTaps(_world, input.get(), Vec2(_window.Width(), _window.Height()));
        _world.Require<Input>().SetSource(std::make_unique<FittedInput>(
            std::move(input), Vec2(_window.Width(), _window.Height())));
    }
}

void WindowHost::Capture(int frames, std::unique_ptr<IInputSource> input,
                         const std::filesystem::path& png) {
    UseScript(std::move(input));
    LoadFirstScene();
    for (int i = 0; i < frames; ++i) {
        PumpEvents(false);
        _world.Frame(FixedFrameTime);
        // With 3 frames, the first two are presented here and the third stays in the back buffer.
        // GL leaves that buffer undefined after a swap, so the picture must be read first.
        if (i + 1 < frames) {
            _window.Present();
        }
    }
    // The last frame is still in the back buffer: read it before it is shown.
    WritePng(ReadFrame(_window.Width(), _window.Height()), png);
    _window.Present();
    _world.Quit();
}

WindowHost::Timings WindowHost::Measure(int frames, std::unique_ptr<IInputSource> input, int skip) {
    UseScript(std::move(input));
    LoadFirstScene();
    for (int i = 0; i < skip; ++i) {
        PumpEvents(false);
        _world.Frame(FixedFrameTime);
        _window.Present();
    }
    Timings total;
    std::vector<double> wholeFrames;
    // The max keeps a negative count from becoming a huge size_t.
    wholeFrames.reserve(static_cast<size_t>(std::max(frames, 0)));
    for (int i = 0; i < frames; ++i) {
        // Pumped before the clock starts, so event handling is not part of the figures.
        PumpEvents(false);
        const Clock::time_point start = Clock::now();
        _world.Frame(FixedFrameTime);
        const Clock::time_point framed = Clock::now();
        glFinish();  // the software rasteriser works on other threads until here
        const Clock::time_point drawn = Clock::now();
        _window.Present();
        const Clock::time_point shown = Clock::now();
        const double render = _renderer->LastFrame().RenderSeconds;
        // World::Frame includes the drawing calls, so their time moves from the game's share to
        // the renderer's. If the frame takes 10 ms with 4 ms of drawing, glFinish 3 ms and the
        // swap 1 ms, then Game is 6, Renderer 7, Present 1 and Frame 14.
        total.Game += Seconds(framed - start) - render;
        total.Renderer += render + Seconds(drawn - framed);
        total.Present += Seconds(shown - drawn);
        total.Frame += Seconds(shown - start);
        wholeFrames.push_back(Seconds(shown - start));
    }
    // Dividing by 1 when nothing was measured leaves the figures at 0 and not NaN.
    const double n = frames > 0 ? frames : 1;
    total.Frame /= n;
    total.Game /= n;
    total.Renderer /= n;
    total.Present /= n;
    if (!wholeFrames.empty()) {
        auto middle = wholeFrames.begin() + static_cast<std::ptrdiff_t>(wholeFrames.size() / 2);
        // Puts only the middle element in its sorted place, which is cheaper than a full sort. For
        // an even count it is the upper of the two middles: index 2 of 4 frames.
        std::nth_element(wholeFrames.begin(), middle, wholeFrames.end());
        total.MedianFrame = *middle;
    }
    total.Meshes = _renderer->LastFrame().Meshes;
    _world.Quit();
    return total;
}

}  // namespace mr
