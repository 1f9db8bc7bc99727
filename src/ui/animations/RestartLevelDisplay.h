#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Level;

// The lose screen's restart. It sits inside an object that is inactive until the lose screen
// is first shown, so its first frame comes right after the level was lost: then it reports
// the loss to the level (`LevelLost`, once per lost level). `RestarLevel` (an operation for
// the restart control) loads the same level's scene again.
class RestartLevelDisplay : public Component {
    MR_COMPONENT(RestartLevelDisplay)

public:
    // Throws std::logic_error before the first frame or without a level in the scene.
    void RestarLevel();

    void Operations(OperationTable& table) override;

protected:
    // Throws std::logic_error when the scene has no active Level.
    void Start() override;

private:
    ObjectRef<Level> _level;
};

}  // namespace mr
