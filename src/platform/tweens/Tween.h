#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/ObjectRef.h"
#include "platform/core/SceneObject.h"
#include "platform/tweens/Ease.h"

namespace mr {

namespace detail {

// One running tween, owned by its world's TweenSystem.
struct TweenEntry {
    using Applier = std::function<void(float easedProgress)>;

    uint64_t Id = 0;
    ObjectRef<SceneObject> Target;
    ObjectRef<Component> TargetComponent;  // set for component targets (a UI image)
    bool HasTargetComponent = false;
    ObjectRef<Component> Owner;
    float Duration = 0.0f;
    float Delay = 0.0f;
    double Elapsed = 0.0;  // double: frame times add up without drift
    mr::Ease Ease = mr::Ease::OutQuad;
    // Reads the start value when the tween begins (after its delay) and returns the writer.
    std::function<Applier()> Begin;
    Applier Apply;
    std::function<void()> Complete;
    bool Done = false;

    // Target and owner still there.
    bool Alive() const;
    // Moves on by `deltaTime`; completes at the end.
    void Advance(float deltaTime);
    // Writes the end value and completes (Kill with completion).
    void Finish();

private:
    void Write(float linearProgress);
    // Runs `call`, logging an exception with the owner and ending the tween.
    template <class F>
    void Guarded(F&& call);
};

struct TweenList {
    std::vector<std::unique_ptr<TweenEntry>> Entries;
    uint64_t NextId = 1;

    TweenEntry* Find(uint64_t id) const;
};

}  // namespace detail

// A handle to a running tween, returned by the Tweens functions for fluent set-up:
//     Tweens::Scale(*this, GetTransform(), 1.0f, 0.5f).SetEase(Ease::OutBack).OnComplete(f);
// It may outlive the tween and its world: it then does nothing and reads as inactive.
class Tween {
public:
    Tween() = default;

    // The default ease is OutQuad.
    Tween& SetEase(Ease ease);
    // Seconds before the tween starts; its start value is read when it starts. Throws
    // std::invalid_argument for a negative delay.
    Tween& SetDelay(float seconds);
    // Runs once, right after the end value is written; never for a killed or dropped tween.
    Tween& OnComplete(std::function<void()> callback);
    // Stops the tween where it is; with `complete`, it jumps to its end value and completes.
    void Kill(bool complete = false);
    // Running or waiting for its delay: not finished, killed, or dropped with its target.
    bool IsActive() const;

private:
    friend class TweenSystem;
    Tween(std::weak_ptr<detail::TweenList> list, uint64_t id) : _list(std::move(list)), _id(id) {}
    detail::TweenEntry* Entry() const;

    std::weak_ptr<detail::TweenList> _list;
    uint64_t _id = 0;
};

}  // namespace mr
