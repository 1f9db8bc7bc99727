#pragma once

// Small components and a data asset for the engine-core tests: fields of every kind that
// scene files and copies carry, a kind hierarchy for look-ups by base class, and a folder
// of data files made per test.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/resources/Asset.h"
#include "platform/scene/Template.h"

namespace mr::test {

// Tuning data read from data/resources.
class ProbeTuning : public Asset {
public:
    int Health = 0;
    std::string Title;
    std::vector<float> Steps;
    void Fields(FieldVisitor& v) override;
};

// A component with one field of each kind and hooks into its notices.
class Probe : public Component {
    MR_COMPONENT(Probe)

public:
    ObjectRef<SceneObject> Target;
    ObjectRef<Probe> Peer;
    int Count = 0;
    float Speed = 0.0f;
    std::string Label;
    Vec3 Offset{0.0f};
    std::shared_ptr<const Template> Spawn;
    std::shared_ptr<ProbeTuning> Tuning;

    // Run from Awake (to look at the tree a batch was built into), Update and OnDestroy.
    std::function<void(Probe&)> OnAwake;
    std::function<void(Probe&)> OnUpdate;
    std::function<void(Probe&)> OnDestroyed;
    // Run from the Awake of every probe without its own hook (probes made by scene files).
    static inline std::function<void(Probe&)> AwakeHook;

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override {
        if (OnAwake) {
            OnAwake(*this);
        } else if (AwakeHook) {
            AwakeHook(*this);
        }
    }
    void Update() override {
        if (OnUpdate) {
            OnUpdate(*this);
        }
    }
    void OnDestroy() override {
        if (OnDestroyed) {
            OnDestroyed(*this);
        }
    }
};

// A kind hierarchy: look-ups by the base find the derived kind.
class ProbeKind : public Component {
    MR_COMPONENT(ProbeKind)
};
class ProbeSubKind : public ProbeKind {
    MR_COMPONENT(ProbeSubKind)
};

// Points the data folder at a fresh temporary folder for one test and back afterwards.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Root() const { return _root; }
    // Writes `text` to `relative` inside the folder (creating sub-folders); returns the path.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path _previous;
    std::filesystem::path _root;
};

}  // namespace mr::test
