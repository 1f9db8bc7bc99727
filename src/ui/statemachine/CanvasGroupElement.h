#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"

namespace mr {

class CanvasGroup;

// A UI element shown and hidden through the canvas group on its own object. Hiding keeps the
// object active (only alpha, interaction and input blocking change); showing activates it.
class CanvasGroupElement : public Component {
    MR_COMPONENT(CanvasGroupElement)

public:
    // Raised at the end of Show() and Hide().
    Event<> OnShow;
    Event<> OnHide;

    // Activates the object; alpha 1, interactable, blocks input; raises OnShow.
    virtual void Show();
    // Alpha 0, not interactable, lets input through; raises OnHide. The object stays active.
    virtual void Hide();
    // Alpha 1 or 0, nothing else.
    void SetVisible(bool visible);
    // Activates or deactivates the object, nothing else.
    void SetActive(bool active);

protected:
    // Takes the canvas group of its object; throws std::logic_error when there is none.
    void Awake() override;
    CanvasGroup& Group();

private:
    ObjectRef<CanvasGroup> _canvasGroup;
};

}  // namespace mr
