#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Wall;

// A group of walls the rage attack bursts at once. The walls are its children (active ones),
// found before its first frame.
class GroupWalls : public Component {
    MR_COMPONENT(GroupWalls)

public:
    // Each wall in turn is brought to 0 health (hidden) and burst.
    void Destroy();
    const std::vector<ObjectRef<Wall>>& Walls() const { return _walls; }

protected:
    void Start() override;

private:
    std::vector<ObjectRef<Wall>> _walls;
};

}  // namespace mr
