/*
 * Plays a whole session in one call: it builds the world, attaches input and listeners, loads the
 * first scene, steps the frames and quits. The listeners are attached before the load so that the
 * first scene is reported too.
 */
#include "app/HeadlessRunner.h"

#include "app/ButtonTaps.h"

#include "frame/boot/GameLayers.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneList.h"
#include "platform/trace/TraceWriter.h"

namespace mr {

void HeadlessRunner::Emit(const std::string& line) {
    if (_sink) {
        _sink(line);
    } else {
        _out << line << "\n";
    }
}

int HeadlessRunner::Run(int frames) {
    World world(GameWorldOptions(&_store, _seed));
    world.SetDrawn(false);
    world.SetSceneList(SceneList::LoadDefault());
    if (_setUp) {
        _setUp(world);
    }
    if (_input) {
        // Has to come before the move below, which leaves `_input` empty; the resolver is stored
        // in the script and moves along with it.
        ConnectButtonTaps(world, _input.get());
        world.Require<Input>().SetSource(std::move(_input));
    }
    Subscription sceneLines =
        world.SceneActivated.Connect([this](int index, const std::string& name) {
            Emit("scene " + std::to_string(index) + " " + name);
        });
    TraceWriter& trace = world.Require<TraceWriter>();
    if (_trace) {
        trace.SetOutput([this](const std::string& line) { Emit(line); });
    }
    if (_sceneFile.empty()) {
        world.LoadSceneNow(0);
    } else {
        world.LoadSceneFileNow(_sceneFile);
    }
    for (int i = 0; i < frames; ++i) {
        // The step is fixed rather than measured, so 600 frames are ten seconds of game time
        // however fast they run.
        world.Frame(FrameTime);
        trace.FrameEnded();
    }
    Emit("frames " + std::to_string(frames) + " scene " + std::to_string(world.ActiveSceneIndex()));
    world.Quit();
    return world.FailedSceneLoads();
}

}  // namespace mr
