/*
 * Owns the root objects and drives what happens to them over time. A frame advances the clock,
 * then runs starts, fixed steps, input, updates, routines, scheduled calls, animation, tweens,
 * late updates and rendering, and carries out pending destroys and a requested scene load at its
 * end. Scene changes wanted inside a frame are therefore queued in _pendingScene, while the
 * immediate loads and Quit throw there. A scene swap builds the new objects before it destroys the
 * old ones, so a failed build leaves the running scene in place.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/resources/DataFolder.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Template.h"

namespace mr {

World::World(WorldOptions options)
    : _store(options.Store),
      _layers(std::move(options.Layers)),
      _random(options.Seed),
      _routines(_time),
      _scheduler(_time) {}

size_t World::NextSystemSlot() {
    // One counter for all worlds, atomic so that calls from several threads get different numbers.
    static std::atomic<size_t> slots{0};
    return slots++;
}

World::~World() {
    std::vector<SceneObject*> all;
    for (auto& root : _roots) {
        all.push_back(root.get());
    }
    DestroyNow(std::move(all), {});
}

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = object.get();
    AdoptObject(std::move(object), parent);
    return raw;
}

IKeyValueStore& World::Store() const {
    if (_store == nullptr) {
        throw std::logic_error("this world has no key-value store");
    }
    return *_store;
}

void World::Frame(float deltaTime) {
    if (_inFrame) {
        throw std::logic_error("World::Frame cannot run inside a frame");
    }
    // Clears the flag on every way out, the held frame's early return and exceptions included;
    // otherwise the next Frame call would throw.
    struct InFrame {
        bool& Flag;
        explicit InFrame(bool& flag) : Flag(flag) { Flag = true; }
        ~InFrame() { Flag = false; }
    } inFrame(_inFrame);
    // Negative, infinite and NaN deltas become 0, so the clock cannot run backwards or turn into
    // NaN.
    deltaTime = std::isfinite(deltaTime) ? std::max(deltaTime, 0.0f) : 0.0f;
    _time.BeginFrame(deltaTime);
    if (GameHeld()) {
        HeldFrame();
        return;
    }
    MergeNewComponents();
    RunPendingStarts();
    for (size_t i = 0; i < _systems.size(); ++i) {
        _systems[i]->FrameStart();
    }

    // Fixed steps catch up with the frame's time.
    _fixedAccumulator = std::min(_fixedAccumulator + deltaTime, double{MaxFixedCatchUp});
    // Read once, so a step length changed during a FixedUpdate alters the catch-up from the next
    // frame on.
    const double step = _time.FixedDeltaTime();
    // With a step of 0.02 and 0.05 accumulated, two steps run and about 0.01 is left for the next
    // frame. The small tolerance keeps rounding from putting off a step that is due.
    while (_fixedAccumulator + 1e-9 >= step) {
        _fixedAccumulator -= step;
        // Makes DeltaTime() answer the fixed step during FixedUpdate and PhysicsStep; cleared
        // afterwards so that Update sees the frame's own delta.
        _time._inFixedStep = true;
        RunPhase(_fixedUpdates, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        for (size_t i = 0; i < _systems.size(); ++i) {
            _systems[i]->PhysicsStep(static_cast<float>(step));
        }
        _time._inFixedStep = false;
    }

    for (size_t i = 0; i < _systems.size(); ++i) {
        _systems[i]->SampleInput();
    }

    RunPhase(_updates, "Update", [](Component& c) { c.Update(); });

    _routines.ResumeAll([this](Component& owner, std::exception_ptr error) {
        ReportComponentError(owner, "routine", error);
    });
    _scheduler.RunDue([this](Component& owner, std::exception_ptr error) {
        ReportComponentError(owner, "scheduled call", error);
    });
    for (size_t i = 0; i < _systems.size(); ++i) {
        _systems[i]->AnimationStep(deltaTime);
    }
    for (size_t i = 0; i < _systems.size(); ++i) {
        _systems[i]->TweenStep(deltaTime);
    }

    // Comes after animation and tweens, so late updates see their results and can still adjust
    // them before rendering.
    RunPhase(_lateUpdates, "LateUpdate", [](Component& c) { c.LateUpdate(); });
    for (size_t i = 0; i < _systems.size(); ++i) {
        _systems[i]->Render();
    }

    // Left to the end, when no phase is running. The load goes straight to ReplaceScene, as
    // LoadSceneNow would refuse while the frame flag is set.
    RunDestroys();
    RunSceneLoad();
}

bool World::GameHeld() const {
    return std::any_of(_systems.begin(), _systems.end(),
                       [](const auto& system) { return system->HoldsGame(); });
}

void World::HeldFrame() {
    // Time passes and the held-over systems go on (the ad's SDK delivers its callbacks, the
    // window draws); no component, routine, scheduled call, physics or tween moves.
    for (size_t i = 0; i < _systems.size(); ++i) {
        _systems[i]->SampleInput();
    }
    for (size_t i = 0; i < _systems.size(); ++i) {
        _systems[i]->Render();
    }
    RunDestroys();
    RunSceneLoad();
}

void World::Quit() {
    RefuseInsideFrame("World::Quit");
    MergeNewComponents();
    // The count is fixed up front, so components that a quit notice adds to the list are not
    // visited.
    for (size_t i = 0, n = _components.size(); i < n; ++i) {
        Component& c = *_components[i];
        if (!c._destroyed) {
            Notify(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
        }
    }
    // Destroy notices may create objects; they go too, a bounded number of rounds deep.
    for (int round = 0; round < 16 && !_roots.empty(); ++round) {
        std::vector<SceneObject*> all;
        for (auto& root : _roots) {
            all.push_back(root.get());
        }
        DestroyNow(std::move(all), {});
    }
    // Destroys and a scene load still queued by now are dropped, not carried out.
    _pendingDestroys.clear();
    _pendingScene.reset();
}

void World::ReportComponentError(const Component& component, std::string_view notice,
                                 std::exception_ptr error) const {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("{} ({}) {}: {}", component.GetObject().Path(), component.TypeName(), notice, what);
}

SceneObject* World::FindObject(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->Name() == first && !root->IsDestroyRequested()) {
            return slash == std::string_view::npos ? root.get()
                                                   : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

SceneObject* World::Instantiate(const Template& source, SceneObject* parent) {
    return SceneBuilder(*this).Instantiate(source, parent);
}

SceneObject* World::Instantiate(SceneObject& original, SceneObject* parent) {
    return SceneBuilder(*this).Copy(original, parent);
}

void World::KeepAcrossScenes(SceneObject* root) {
    if (root == nullptr || root->Parent() != nullptr) {
        throw std::invalid_argument("only root objects can be kept across scenes");
    }
    root->_keepAcrossScenes = true;
}

void World::RefuseInsideFrame(std::string_view what) const {
    if (_inFrame) {
        throw std::logic_error(std::string(what) +
                               " cannot run inside a frame; use RequestSceneLoad");
    }
}

void World::LoadSceneNow(int buildIndex) {
    RefuseInsideFrame("LoadSceneNow");
    const SceneList::Entry& entry = _sceneList.At(buildIndex);
    ReplaceScene({buildIndex, entry.File, entry.Name});
}

void World::LoadSceneFileNow(const std::string& file) {
    RefuseInsideFrame("LoadSceneFileNow");
    std::filesystem::path path(file);
    // A file of the scene list keeps its build index and name, as if loaded by number.
    std::error_code error;
    for (int i = 0; i < _sceneList.Count(); ++i) {
        const SceneList::Entry& entry = _sceneList.At(i);
        std::filesystem::path listed;
        try {
            listed = DataFolder::Resolve("scenes", entry.File, "");
        } catch (const std::invalid_argument&) {
            continue;  // an entry the list itself cannot load
        }
        // Compares the files themselves, so different spellings of one path match. With the error
        // code argument a missing file gives false instead of an exception.
        if (std::filesystem::equivalent(listed, path, error)) {
            ReplaceScene({i, entry.File, entry.Name});
            return;
        }
    }
    // Index -1 makes ReplaceScene take the file as a plain path; the name is the file name without
    // its extension, so maps/test.json gives "test".
    ReplaceScene({-1, file, path.stem().string()});
}

void World::RequestSceneLoad(int buildIndex) {
    const SceneList::Entry& entry = _sceneList.At(buildIndex);
    _pendingScene = PendingScene{buildIndex, entry.File, entry.Name};
}

void World::RequestSceneLoad(const std::string& name) {
    RequestSceneLoad(_sceneList.IndexOf(name));
}

void World::RunSceneLoad() {
    if (!_pendingScene) {
        return;
    }
    PendingScene scene = std::move(*_pendingScene);
    // Emptied before the load, so a request made while the scene is replaced survives to the next
    // frame, and a failing scene is not tried again every frame.
    _pendingScene.reset();
    try {
        ReplaceScene(scene);
    } catch (const std::exception& e) {
        // A broken scene file must not end the game: the current scene stays.
        ++_failedSceneLoads;
        Log::Error("scene load of \"{}\" failed: {}", scene.Name, e.what());
    }
}

void World::ReplaceScene(const PendingScene& scene) {
    // A file inside the list is relative to data/scenes; a file given to the host is a path.
    std::filesystem::path file = scene.Index >= 0 ? DataFolder::Resolve("scenes", scene.File, "")
                                                  : std::filesystem::path(scene.File);
    // Listed before the build, so roots that come with the new scene are not destroyed with the
    // old ones.
    std::vector<SceneObject*> old;
    for (auto& root : _roots) {
        if (!root->_keepAcrossScenes) {
            old.push_back(root.get());
        }
    }
    SceneBuilder builder(*this);
    // Builds the new objects without notices; throws (leaving the old scene) on a bad file.
    SceneBuilder::Built built = builder.BuildSceneFile(file);
    DestroyNow(std::move(old), {});
    // Set between DestroyNow and Finish: code run by the destruction still sees the old scene's
    // index and name, code run by Finish the new ones.
    _activeSceneIndex = scene.Index;
    _activeSceneName = scene.Name;
    _activeSceneFile = scene.File;
    builder.Finish(built);
    SceneActivated.Raise(_activeSceneIndex, _activeSceneName);
}

}  // namespace mr
