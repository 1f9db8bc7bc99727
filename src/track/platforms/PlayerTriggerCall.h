#pragma once

#include <string>

#include "platform/core/Component.h"

namespace mr {

// Scene configuration of track pieces that start something on the player: when the player's
// own volume enters the trigger volume on this object, the player's named operation
// `_operation` runs ("JumpUp" at a jump platform, "JumpDown" over a drop, "PrepareToFinish"
// before the finish). Other bodies are ignored; every entry calls again.
class PlayerTriggerCall : public Component {
    MR_COMPONENT(PlayerTriggerCall)

public:
    void Fields(FieldVisitor& v) override;

protected:
    // Throws std::invalid_argument for an empty operation name.
    void Awake() override;
    // Throws std::invalid_argument when the player has no such operation.
    void OnTriggerEnter(Collider& other) override;

private:
    std::string _operation;
};

}  // namespace mr
