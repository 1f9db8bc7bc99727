#pragma once

#include "platform/core/Component.h"

namespace mr {

class SceneObject;

// Fades and locks a whole UI subtree: its alpha multiplies the alpha of everything below,
// `Interactable` false makes the controls below not interactable, and `BlocksRaycasts` false
// lets the pointer through the graphics below to whatever lies under them. Groups nest (each
// setting combines with the groups above) unless a group ignores its parents. A disabled
// group has no effect.
class CanvasGroup final : public Component {
    MR_COMPONENT(CanvasGroup)

public:
    void Fields(FieldVisitor& v) override;

    float Alpha() const { return _alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }

    // What the groups on an object and its ancestors allow, combined.
    struct Effect {
        float Alpha = 1.0f;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };
    static Effect On(const SceneObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace mr
