#pragma once

#include <btBulletDynamicsCommon.h>

namespace mr {

// Bullet's discrete dynamics world with the work its step does for nothing left out; every
// result is the one Bullet's own code gives. Owned by the PhysicsWorld.
class DiscreteWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    // Bullet predicts every moving body's next pose here only to decide whether to add a
    // swept contact, which needs a continuous-collision motion threshold. With no body setting
    // one, all that is left of the step is resetting each body's hit fraction.
    void createPredictiveContacts(btScalar timeStep) override;
};

}  // namespace mr
