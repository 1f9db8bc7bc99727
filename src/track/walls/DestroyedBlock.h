#pragma once

#include "platform/core/Component.h"
#include "platform/math/MathTypes.h"

namespace mr {

// The debris of one broken block: its child pieces take the block's colour, and it hides
// itself `_timeToDestroy` seconds after it first runs.
class DestroyedBlock : public Component {
    MR_COMPONENT(DestroyedBlock)

public:
    // Every child piece with a renderer takes the colour (the debris object itself keeps its own).
    void SetColor(const Color& color);
    float CurrentTime() const { return _currentTime; }

    void Fields(FieldVisitor& v) override;

protected:
    void Update() override;

private:
    float _timeToDestroy = 3.0f;
    float _currentTime = 0.0f;
};

}  // namespace mr
