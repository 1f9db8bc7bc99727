#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/MathTypes.h"

namespace mr {

class Renderer;
class Rigidbody;

// A breakable piece of the multiplier line: a part of the flying boss entering its trigger
// hides the intact wall and lets its fragments fall apart. The runner and anything else
// without a BossPart pass without effect. The pieces sit on the WallPiece layer, which never
// touches the boss's (the game's layer table), so pieces appearing where a boss part is fall
// apart instead of being blasted away.
class FinisherWall : public Component {
    MR_COMPONENT(FinisherWall)

public:
    // Hides the intact wall and activates every fragment, in order; each piece takes a share
    // of `hitVelocity` (the breaking part's) and flies out from the wall's centre at
    // `_scatterSpeed`, so the wall bursts rather than standing as a stack. Idempotent: a
    // broken wall changes nothing.
    void Break(const Vec3& hitVelocity = Vec3(0.0f));
    bool IsBroken() const { return _broken; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    ObjectRef<Renderer> _wall;
    std::vector<ObjectRef<Rigidbody>> _wallFragments;
    float _scatterSpeed = 3.0f;
    bool _broken = false;
};

}  // namespace mr
