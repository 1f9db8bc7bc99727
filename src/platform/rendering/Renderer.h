#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/rendering/DrawnComponents.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MaterialProperties.h"
#include "platform/rendering/Mesh.h"
#include "platform/rendering/PrimitiveMesh.h"

namespace mr {

// Draws a mesh with a material at its object's Transform; the window draws every active and
// enabled renderer (disabling it hides the mesh). The mesh is a built-in shape, or a mesh
// generated in code (`SetMesh`), which wins over the shape.
//
// The material is shared (the asset the scene names) until code asks for
// `MaterialInstance()`, which clones it on first use so that changes touch this renderer
// only. Property overrides (`SetPropertyBlock`) change single values for this renderer
// without an instance. Copies of the object start from the scene's values: shape and shared
// material, no instance, no overrides, no generated mesh.
class Renderer final : public Component {
    MR_COMPONENT(Renderer)

public:
    void Fields(FieldVisitor& v) override;

    PrimitiveShape Shape() const { return _mesh; }
    void SetShape(PrimitiveShape shape) { _mesh = shape; }
    // The generated mesh if any, else the shape's; null when neither.
    std::shared_ptr<const Mesh> GetMesh() const;
    // The renderer shares the mesh with whoever generated it (the road builder rebuilds it in
    // place and bumps its version). Null goes back to the shape.
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _generatedMesh = std::move(mesh); }

    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    // Replaces the material and drops this renderer's own instance, if any.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: a clone of the shared one made on first use (a new
    // "Lit" material when there is none), the same object afterwards.
    Material& MaterialInstance();
    bool HasMaterialInstance() const { return _instance != nullptr; }
    // What the renderer draws with: its instance, else the shared material (may be null).
    const Material* CurrentMaterial() const;

    void GetPropertyBlock(MaterialProperties& out) const { out = _overrides; }
    void SetPropertyBlock(const MaterialProperties& block) { _overrides = block; }
    const MaterialProperties& PropertyBlock() const { return _overrides; }

    // The colour drawn for a property: the override, else the current material's, else
    // `fallback`.
    Color ResolveColor(std::string_view name, const Color& fallback) const;
    float ResolveFloat(std::string_view name, float fallback) const;

    // Its place in the world's DrawnComponents, if it keeps one.
    DrawnSlot& DrawnPlace() { return _drawnPlace; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PrimitiveShape _mesh = PrimitiveShape::Cube;
    std::shared_ptr<Material> _material;

    std::shared_ptr<const Mesh> _generatedMesh;
    std::shared_ptr<Material> _instance;
    MaterialProperties _overrides;
    DrawnSlot _drawnPlace;
};

}  // namespace mr
