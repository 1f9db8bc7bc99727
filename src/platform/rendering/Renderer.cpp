/*
 * Decides which mesh, material and values an object is drawn with, and lists it for drawing while
 * it is enabled. Values are looked up in the renderer's overrides, then in its own material
 * instance or else the shared material, and last in the caller's fallback.
 */
#include "platform/rendering/Renderer.h"

#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(Renderer);

void Renderer::Fields(FieldVisitor& v) {
    v("_mesh", _mesh);
    v("_material", _material);
}

void Renderer::OnEnable() {
    DrawnComponents::Enabled(GetWorld(), *this, _drawnPlace);
}

void Renderer::OnDisable() {
    DrawnComponents::Disabled(GetWorld(), *this, _drawnPlace);
}

std::shared_ptr<const Mesh> Renderer::GetMesh() const {
    return _generatedMesh ? _generatedMesh : PrimitiveMesh::Get(_mesh);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // Without this the old instance would go on hiding the new material.
    _instance = nullptr;
}

Material& Renderer::MaterialInstance() {
    // Cloned on the first call only; later calls return the same instance, and later changes to
    // the shared material don't reach it.
    if (!_instance) {
        _instance = _material ? _material->Clone() : std::make_shared<Material>(Name());
    }
    return *_instance;
}

const Material* Renderer::CurrentMaterial() const {
    return _instance ? _instance.get() : _material.get();
}

Color Renderer::ResolveColor(std::string_view name, const Color& fallback) const {
    if (_overrides.HasColor(name)) {
        return _overrides.GetColor(name);
    }
    const Material* material = CurrentMaterial();
    // HasColor is asked first because GetColor throws on a missing name.
    return material && material->HasColor(name) ? material->GetColor(name) : fallback;
}

float Renderer::ResolveFloat(std::string_view name, float fallback) const {
    if (_overrides.HasFloat(name)) {
        return _overrides.GetFloat(name);
    }
    const Material* material = CurrentMaterial();
    return material && material->HasFloat(name) ? material->GetFloat(name) : fallback;
}

}  // namespace mr
