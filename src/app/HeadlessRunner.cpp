#include "app/HeadlessRunner.h"

#include "app/ButtonTaps.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneList.h"
#include "platform/trace/TraceWriter.h"

namespace mr {

void HeadlessRunner::Run(int frames) {
    World world({&_store, _seed});
    world.SetSceneList(SceneList::LoadDefault());
    if (_setUp) {
        _setUp(world);
    }
    if (_input) {
        ConnectButtonTaps(world, _input.get());
        world.Require<Input>().SetSource(std::move(_input));
    }
    Subscription sceneLines =
        world.SceneActivated.Connect([this](int index, const std::string& name) {
            _out << "scene " << index << " " << name << "\n";
        });
    TraceWriter& trace = world.Require<TraceWriter>();
    if (_trace) {
        trace.SetOutput([this](const std::string& line) { _out << line << "\n"; });
    }
    if (_sceneFile.empty()) {
        world.LoadSceneNow(0);
    } else {
        world.LoadSceneFileNow(_sceneFile);
    }
    for (int i = 0; i < frames; ++i) {
        world.Frame(FrameTime);
        trace.FrameEnded();
    }
    _out << "frames " << frames << " scene " << world.ActiveSceneIndex() << "\n";
    world.Quit();
}

}  // namespace mr
