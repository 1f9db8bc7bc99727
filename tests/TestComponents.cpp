/*
 * Registers the Recorder component and exposes its execution order as the field "_order".
 */
#include "TestComponents.h"

#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr::test {

void Recorder::Fields(FieldVisitor& v) {
    v("_order", Order);
}

MR_REGISTER_COMPONENT(Recorder);

}  // namespace mr::test
