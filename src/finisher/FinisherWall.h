#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Renderer;
class Rigidbody;

// A breakable piece of the multiplier line: a part of the flying boss entering its trigger
// hides the intact wall and lets its fragments fall apart. The runner and anything else
// without a BossPart pass without effect.
class FinisherWall : public Component {
    MR_COMPONENT(FinisherWall)

public:
    // Hides the intact wall and activates every fragment, in order. Idempotent.
    void Break();
    bool IsBroken() const { return _broken; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    ObjectRef<Renderer> _wall;
    std::vector<ObjectRef<Rigidbody>> _wallFragments;
    bool _broken = false;
};

}  // namespace mr
