#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/PhaseList.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/TransformChanges.h"
#include "platform/core/WorldSystem.h"
#include "platform/events/Event.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Scheduler.h"
#include "platform/scene/SceneList.h"

namespace mr {

class IKeyValueStore;
class Template;

struct WorldOptions {
    WorldOptions(IKeyValueStore* store = nullptr, uint64_t seed = 0, PhysicsLayers layers = {})
        : Store(store), Seed(seed), Layers(std::move(layers)) {}

    // The persistent store the game reads and writes; must outlive the world.
    IKeyValueStore* Store = nullptr;
    uint64_t Seed = 0;
    // Which physics layers touch, for the whole life of the world (the game's table, set at
    // boot; a default one lets every pair collide).
    PhysicsLayers Layers;
};

// One running game: the loaded scene's objects, the clock, chance, routines, scheduled calls
// and the frame loop. Everything runs on the thread that calls `Frame`.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    mr::Time& GetTime() { return _time; }
    const mr::Time& GetTime() const { return _time; }
    mr::Random& GetRandom() { return _random; }
    // Throws std::logic_error when the world was made without a store.
    IKeyValueStore& Store() const;
    bool HasStore() const { return _store != nullptr; }
    // Whether something draws this world (a window); true unless told otherwise. A world
    // nobody draws (headless runs, the autoplayer) sends look-only components (see
    // Component::LookOnly) no per-frame notices: they would only move what nobody sees. Set
    // before the scene loads; components already created keep their notices.
    void SetDrawn(bool drawn) { _drawn = drawn; }
    bool Drawn() const { return _drawn; }
    // The layer table the world was made with; its physics starts from it.
    const PhysicsLayers& Layers() const { return _layers; }

    // --- objects ---
    // A new active object under `parent` (null: a root of the scene).
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Frees the object (with its children) or component at the end of the frame, or at the
    // end of the first frame `delay` seconds later. Disable and destroy notices come first.
    void Destroy(SceneObject* object, float delay = 0.0f);
    void Destroy(Component* component, float delay = 0.0f);
    // Deep copy of a template or of a live object tree under `parent`; references inside the
    // copied tree point into the copy. The copy's components get their creation notices.
    SceneObject* Instantiate(const Template& source, SceneObject* parent = nullptr);
    SceneObject* Instantiate(SceneObject& original, SceneObject* parent = nullptr);
    // Keeps a root object (and its tree) alive across scene loads.
    void KeepAcrossScenes(SceneObject* root);

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
    // The object at a '/' separated path from the roots.
    SceneObject* FindObject(std::string_view path) const;
    // The first component of type T on an object active in the hierarchy, in hierarchy order.
    template <class T>
    T* FindFirstActive() const {
        for (const auto& root : _roots) {
            if (T* t = root->GetComponentInChildren<T>(false)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : _roots) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), part.begin(), part.end());
        }
        return found;
    }

    // --- scenes ---
    void SetSceneList(SceneList list) { _sceneList = std::move(list); }
    const SceneList& Scenes() const { return _sceneList; }
    // Replaces the loaded scene at once (the host's first scene, tests). Throws SceneFileError
    // for a bad file (the current scene stays), std::logic_error inside a frame.
    void LoadSceneNow(int buildIndex);
    void LoadSceneFileNow(const std::string& file);
    // Replaces the loaded scene at the end of the current frame; the last request wins.
    // Throws std::out_of_range for an index or name not in the scene list.
    void RequestSceneLoad(int buildIndex);
    void RequestSceneLoad(const std::string& name);
    bool HasPendingSceneLoad() const { return _pendingScene.has_value(); }
    int ActiveSceneIndex() const { return _activeSceneIndex; }
    const std::string& ActiveSceneName() const { return _activeSceneName; }
    // The file of the active scene as it was asked for: relative to data/scenes for a scene
    // of the list, the host's path otherwise (error messages name it).
    const std::string& ActiveSceneFile() const { return _activeSceneFile; }
    // Raised when a scene has been built and its objects got their creation notices:
    // (build index, or -1 for a file outside the list; scene name).
    Event<int, const std::string&> SceneActivated;

    // Scene loads requested during frames that failed (the old scene stayed); a host that
    // must notice a broken level reads this.
    int FailedSceneLoads() const { return _failedSceneLoads; }

    // --- frame ---
    // The fixed steps of one frame catch up with at most this much time: after a stall (a
    // debugger, a suspended laptop) the next frame runs 16 steps, not one per 0.02 s of the
    // pause; the rest of the pause is dropped from the simulation (app time still counts it).
    static constexpr float MaxFixedCatchUp = 1.0f / 3.0f;
    // One frame of `deltaTime` seconds (negative or not a finite number counts as 0), in the
    // order written in its body. While a system holds the game (a full-screen ad), only the
    // clock, the outside input and the drawing run.
    void Frame(float deltaTime);
    // The end of the app: every live component gets its quit notice, then everything is
    // destroyed with the usual notices. Throws std::logic_error inside a frame.
    void Quit();

    // The world's instance of a frame system, created on first use.
    template <class T>
    T& Require() {
        if (T* found = Find<T>()) {
            return *found;
        }
        auto created = std::make_unique<T>(*this);
        T& ref = *created;
        _systems.push_back(std::move(created));
        RememberSystem(SystemSlot<T>(), &ref);
        return ref;
    }
    // The first system that is a T, or null. Systems are only ever added, after the others,
    // so the first one found stays the first: it is remembered, and a look-up costs an index
    // instead of a cast per system (components ask for systems many times a frame).
    template <class T>
    T* Find() const {
        const size_t slot = SystemSlot<T>();
        if (slot < _systemBySlot.size() && _systemBySlot[slot] != nullptr) {
            return static_cast<T*>(_systemBySlot[slot]);
        }
        for (auto& system : _systems) {
            if (auto* typed = dynamic_cast<T*>(system.get())) {
                RememberSystem(slot, typed);
                return typed;
            }
        }
        return nullptr;
    }
    // A system holds the game (a full-screen ad over it): frames only pass time, take the
    // outside input without showing it to the game, and draw.
    bool GameHeld() const;
    // Adds a system made elsewhere (the window's renderer, a scripted input source).
    void AddSystem(std::unique_ptr<WorldSystem> system) { _systems.push_back(std::move(system)); }

    RoutineRunner& Routines() { return _routines; }
    // Which transforms changed since a system last asked (physics follows moved objects).
    TransformChanges& GetTransformChanges() { return _transformChanges; }
    mr::Scheduler& GetScheduler() { return _scheduler; }

    // Reports an exception thrown from a component notice: logged with object and component,
    // and the frame goes on.
    void ReportComponentError(const Component& component, std::string_view notice,
                              std::exception_ptr error) const;

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneBuilder;

    struct PendingDestroy {
        Handle Target;
        bool IsObject = true;
        double Due = 0.0;
    };
    struct PendingScene {
        int Index = -1;
        std::string File;
        std::string Name;
    };

    // A system holds the game: the frame only runs its clock, input and drawing.
    void HeldFrame();

    // Lifecycle (WorldLifecycle.cpp).
    void ComponentAttached(Component& component);
    void NotifyCreated(Component& component);
    void Awaken(Component& component);
    void EnableNotice(Component& component);
    void DisableNotice(Component& component);
    void ObjectActivationChanged(SceneObject& object, bool nowActive);
    void BeginBuild();
    void EndBuild(bool runNotices);
    // Creation then enable notices for a built batch, earlier execution orders first.
    void NotifyBatch(std::vector<Component*> built);
    // Scene replacement frees components the frame loop is walking: only between frames.
    void RefuseInsideFrame(std::string_view what) const;
    void DestroyNow(std::vector<SceneObject*> objects, std::vector<Component*> components);
    void RunPendingStarts();
    void RunDestroys();
    void RunSceneLoad();
    void ReplaceScene(const PendingScene& scene);
    void MergeNewComponents();
    // A component joins the lists of the phases it takes part in once it is started and
    // enabled, and leaves them when disabled or destroyed.
    void JoinPhases(Component& component);
    void LeavePhases(Component& component);
    template <class F>
    void RunPhase(PhaseList& list, std::string_view notice, F&& call) {
        list.ForEach([&](Component& c) {
            if (c._started && c.IsActiveAndEnabled()) {
                Notify(c, notice, [&] { call(c); });
            }
        });
    }
    template <class F>
    void Notify(Component& component, std::string_view notice, F&& call) {
        try {
            call();
        } catch (...) {
            ReportComponentError(component, notice, std::current_exception());
        }
    }

    // A number per system type asked for, the same in every world.
    static size_t NextSystemSlot();
    template <class T>
    static size_t SystemSlot() {
        static const size_t slot = NextSystemSlot();
        return slot;
    }
    void RememberSystem(size_t slot, void* system) const {
        if (_systemBySlot.size() <= slot) {
            _systemBySlot.resize(slot + 1, nullptr);
        }
        _systemBySlot[slot] = system;
    }

    std::unique_ptr<SceneObject> DetachObject(SceneObject& object);
    void AdoptObject(std::unique_ptr<SceneObject> object, SceneObject* parent);

    IKeyValueStore* _store;
    PhysicsLayers _layers;
    mr::Time _time;
    mr::Random _random;
    RoutineRunner _routines;
    mr::Scheduler _scheduler;
    SceneList _sceneList;
    TransformChanges _transformChanges;

    // Find's answers by the asked type's slot (the found T*, as void*); null: not asked yet.
    // Declared before the systems, so it outlives them.
    mutable std::vector<void*> _systemBySlot;
    // Declared before the objects: components may use systems up to their destroy notice.
    std::vector<std::unique_ptr<WorldSystem>> _systems;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    // Awake components in notice order; stable during a frame (new ones wait in _newComponents).
    std::vector<Component*> _components;
    std::vector<Component*> _newComponents;
    uint64_t _nextNoticeSerial = 1;  // orders components within an execution order
    // The started, enabled components of each per-frame phase.
    PhaseList _fixedUpdates;
    PhaseList _updates;
    PhaseList _lateUpdates;
    std::vector<ObjectRef<Component>> _pendingStarts;
    std::vector<PendingDestroy> _pendingDestroys;
    std::optional<PendingScene> _pendingScene;
    int _activeSceneIndex = -1;
    std::string _activeSceneName;
    std::string _activeSceneFile;
    double _fixedAccumulator = 0.0;
    int _failedSceneLoads = 0;
    bool _drawn = true;
    bool _inFrame = false;  // inside Frame: the component lists must not change under it

    int _buildDepth = 0;
    std::vector<Component*> _buildComponents;
};

}  // namespace mr
