/*
 * Has each listed block draw its damage once at start; the blocks do not do this for themselves.
 * Empty entries in the list are skipped.
 */
#include "track/walls/DestructibleBlockGroup.h"

#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "track/walls/DestructibleBlock.h"

namespace mr {

MR_REGISTER_COMPONENT(DestructibleBlockGroup);

void DestructibleBlockGroup::Fields(FieldVisitor& v) {
    v("_blocks", _blocks);
}

void DestructibleBlockGroup::Start() {
    for (const ObjectRef<DestructibleBlock>& entry : _blocks) {
        if (DestructibleBlock* block = entry.Get()) {
            block->ChangeDamageValue();
        }
    }
}

}  // namespace mr
