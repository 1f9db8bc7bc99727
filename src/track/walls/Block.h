#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/MathTypes.h"

namespace mr {

class DestroyedBlock;

// One block of a wall's stack. Its colour is the "_Color" of its renderer's own material.
// Broken by a hit (hidden, debris made by the wall) or by a burst.
class Block : public Component {
    MR_COMPONENT(Block)

public:
    mr::DestroyedBlock* DestroyedBlock() const;
    void SetDestroyedBlock(mr::DestroyedBlock* destroyedBlock);
    // Shows the debris, if any, and hides the block.
    void Collapse();

    // White when the block has no renderer.
    Color GetColor() const;
    // Throws std::logic_error naming the object when the block has no renderer.
    void SetColor(const Color& color);

    void Fields(FieldVisitor& v) override;

private:
    ObjectRef<mr::DestroyedBlock> _destroyedBlock;
};

}  // namespace mr
