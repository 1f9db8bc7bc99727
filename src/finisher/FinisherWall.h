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
// without a BossPart pass without effect.
class FinisherWall : public Component {
    MR_COMPONENT(FinisherWall)

public:
    // Layers of the wall's pieces and of the boss's body shapes: the two never collide, so the
    // pieces, appearing where the boss part is, fall apart instead of being blasted away.
    static constexpr int FragmentLayer = 15;
    static constexpr int BossLayer = 16;

    // Hides the intact wall and activates every fragment, in order; each piece takes a share
    // of `hitVelocity` (the breaking part's) and flies out from the wall's centre at
    // `_scatterSpeed`, so the wall bursts rather than standing as a stack. Idempotent: a
    // broken wall changes nothing.
    void Break(const Vec3& hitVelocity = Vec3(0.0f));
    bool IsBroken() const { return _broken; }

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    ObjectRef<Renderer> _wall;
    std::vector<ObjectRef<Rigidbody>> _wallFragments;
    float _scatterSpeed = 3.0f;
    bool _broken = false;
};

}  // namespace mr
