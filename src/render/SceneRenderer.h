#pragma once

#include <vector>

#include "platform/core/WorldSystem.h"
#include "render/AdOverlay.h"
#include "render/CameraMatrices.h"
#include "render/FrameLighting.h"
#include "render/ImGuiLayer.h"
#include "render/MeshCache.h"
#include "render/MeshPass.h"
#include "render/ParticlePass.h"
#include "render/SkyPass.h"
#include "render/UiPainter.h"
#include "render/ViewCulling.h"

namespace mr {

class Material;
class World;
class Window;

// Draws the world into the window in its Render stage: the sky (or the camera's clear
// colour), every active and enabled Renderer with its material colour and overrides, the
// playing particle effects, then the UI over it all and the simulated ads over the UI. The
// picture is taken from the first active Camera; without one only the UI is drawn. Objects
// without a renderer draw nothing.
//
// Added to its world with World::AddSystem and owned by it; the window must outlive the world
// (GL objects are freed when the world frees its systems). Presenting is the caller's: the
// frame stays in the back buffer for screenshots until then.
class SceneRenderer final : public WorldSystem {
public:
    SceneRenderer(World& world, Window& window);

    void Render() override;

    // What the last frame drew and how long drawing took on this thread, for the benchmark.
    struct Stats {
        int Meshes = 0;
        // Left out for lying wholly outside the picture.
        int Culled = 0;
        int Particles = 0;
        bool HadCamera = false;
        double RenderSeconds = 0.0;
    };
    const Stats& LastFrame() const { return _stats; }

private:
    // The drawn renderers' meshes that reach into `view` and are not mere specks from `eye`.
    void CollectMeshes(const Frustum& view, const Vec3& eye, float pixelsPerRadian);
    void CollectParticles();
    // The sky, the meshes and the particles seen from `view`, in the rows no opaque ad hides.
    void DrawScene(const CameraView& view, const Mat4& projection, const Mat4& viewProjection,
                   const Material* sky);
    FrameLighting Lighting() const;

    World& _world;
    Window& _window;
    SkyPass _sky;
    MeshPass _meshes;
    ParticlePass _particles;
    ImGuiLayer _imgui;
    UiPainter _ui;
    AdOverlay _ads;
    MeshCache _cache;

    std::vector<MeshDraw> _draws;
    std::vector<ParticlePoint> _points;
    Stats _stats;
};

}  // namespace mr
