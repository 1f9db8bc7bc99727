#pragma once

#include "platform/core/Component.h"

namespace mr {

// A debug control: "CompleteLevel" reloads the saved level through the scene's Level (the next
// level once the current one was won and saved, else the same one).
class CompeteLevelDebugButton : public Component {
    MR_COMPONENT(CompeteLevelDebugButton)

public:
    // Throws std::logic_error when the scene has no active Level.
    void CompleteLevel();

    void Operations(OperationTable& table) override;
};

}  // namespace mr
