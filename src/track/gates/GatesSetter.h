#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Gate;
class Monster;

// Fills a group of gates with monsters fixed in the level: gate i gets `monster[i]`.
// Before its first frame; fewer monsters than gates is refused by name.
class GatesSetter : public Component {
    MR_COMPONENT(GatesSetter)

public:
    void Fields(FieldVisitor& v) override;

protected:
    void Start() override;

private:
    std::vector<ObjectRef<Monster>> monster;
    std::vector<ObjectRef<Gate>> _gates;
};

}  // namespace mr
