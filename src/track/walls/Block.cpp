/*
 * Links one wall block to its debris and gives access to its colour. Collapse swaps the block for
 * the debris, while the colour methods look up the Renderer on the same object at each call, so
 * nothing is cached here.
 */
#include "track/walls/Block.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "track/walls/DestroyedBlock.h"

namespace mr {

MR_REGISTER_COMPONENT(Block);

void Block::Fields(FieldVisitor& v) {
    v("_destroyedBlock", _destroyedBlock);
}

mr::DestroyedBlock* Block::DestroyedBlock() const {
    return _destroyedBlock.Get();
}

void Block::SetDestroyedBlock(mr::DestroyedBlock* destroyedBlock) {
    _destroyedBlock = destroyedBlock;
}

void Block::Collapse() {
    // Debris is optional: without it the block is still hidden.
    if (mr::DestroyedBlock* debris = _destroyedBlock.Get()) {
        debris->GetObject().SetActive(true);
    }
    GetObject().SetActive(false);
}

Color Block::GetColor() const {
    const Renderer* renderer = GetComponent<Renderer>();
    return renderer ? renderer->ResolveColor("_Color", Color{}) : Color{};
}

void Block::SetColor(const Color& color) {
    Renderer* renderer = GetComponent<Renderer>();
    if (renderer == nullptr) {
        throw std::logic_error(ErrorText(" has no Renderer"));
    }
    // Writes to this renderer's own material instance, so other blocks sharing the source material
    // keep their colour.
    renderer->MaterialInstance().SetColor("_Color", color);
}

}  // namespace mr
