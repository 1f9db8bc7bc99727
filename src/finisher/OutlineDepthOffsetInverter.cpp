/*
 * Reads the renderer's property block at creation, settles the offset in it and writes the block
 * back.
 */
#include "finisher/OutlineDepthOffsetInverter.h"

#include "platform/core/SceneObject.h"
#include "platform/rendering/MaterialProperties.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(OutlineDepthOffsetInverter);

void OutlineDepthOffsetInverter::Awake() {
    Renderer& renderer = RequireComponent<Renderer>();
    MaterialProperties block;
    // Starting from the renderer's current block keeps its other overrides in the block that is
    // written back.
    renderer.GetPropertyBlock(block);
    const float offset = block.HasFloat(Property) ? block.GetFloat(Property) : 0.0f;
    block.SetFloat(Property, offset);
    renderer.SetPropertyBlock(block);
}

}  // namespace mr
