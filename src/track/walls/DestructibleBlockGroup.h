#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class DestructibleBlock;

// A row of destructible blocks set in the scene; each of them draws its damage before the
// group's first frame.
class DestructibleBlockGroup : public Component {
    MR_COMPONENT(DestructibleBlockGroup)

public:
    const std::vector<ObjectRef<DestructibleBlock>>& Blocks() const { return _blocks; }

    void Fields(FieldVisitor& v) override;

protected:
    void Start() override;

private:
    std::vector<ObjectRef<DestructibleBlock>> _blocks;
};

}  // namespace mr
