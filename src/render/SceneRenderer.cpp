/*
 * Draws one frame of the world: clears the window, draws the 3D picture through the first active
 * camera, then paints the UI and the ads on top. Render builds the camera matrices and hands them
 * to DrawScene, which refills the draw and point lists and runs its passes in a fixed order:
 * opaque meshes, sky, see-through meshes, particles. The order matters, because the sky fills what
 * the opaque meshes left and the blended passes mix with the colours already there. Render resets
 * the counters in _stats and the later steps fill them.
 */
#include "render/SceneRenderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <span>

#include "platform/camera/Camera.h"
#include "platform/core/World.h"
#include "platform/rendering/DrawnComponents.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/rendering/Renderer.h"
#include "render/FlatCover.h"
#include "render/Window.h"

namespace mr {

namespace {

constexpr std::string_view MainColor = "_Color";
// Shapes smaller than this on the screen (radius in pixels) are left out.
constexpr float MinPixels = 1.0f;
constexpr std::string_view EmissionColor = "_EmissionColor";
constexpr std::string_view EdgeColor = "_EdgeColor";

// No material and an unknown shader name both give the plain pattern.
MeshPattern PatternOf(const Material* material) {
    if (material == nullptr) {
        return MeshPattern::Plain;
    }
    if (material->Shader() == "Road") {
        return MeshPattern::Road;
    }
    return material->Shader() == "Shadow" ? MeshPattern::Shadow : MeshPattern::Plain;
}

Vec3 Rgb(const Color& c) {
    return {c.R, c.G, c.B};
}

// The sky material's three colours; one it lacks takes the nearest one it has.
SkyColors SkyOf(const Material& sky) {
    auto get = [&](std::string_view name) -> std::optional<Vec3> {
        if (sky.HasColor(name)) {
            return Rgb(sky.GetColor(name));
        }
        return std::nullopt;
    };
    SkyColors colors;
    auto top = get(RenderSettings::SkyTopColor);
    auto horizon = get(RenderSettings::SkyHorizonColor);
    auto bottom = get(RenderSettings::SkyBottomColor);
    // Horizon is settled first because the other two fall back to it. With only a bottom colour,
    // all three become that colour; with top and bottom, horizon takes top; with none, top and
    // bottom take the default horizon.
    colors.Horizon = horizon.value_or(top.value_or(bottom.value_or(colors.Horizon)));
    colors.Top = top.value_or(colors.Horizon);
    colors.Bottom = bottom.value_or(colors.Horizon);
    return colors;
}

// Maps clip space so that only the rows from `hiddenBottom` up to `hiddenTop` below the top
// of a `height`-row picture fall inside it: for culling what only the hidden rows would show.
Mat4 ShownRows(int height, int hiddenTop, int hiddenBottom) {
    const float rows = static_cast<float>(height);
    const float low = -1.0f + 2.0f * static_cast<float>(hiddenBottom) / rows;
    const float high = 1.0f - 2.0f * static_cast<float>(hiddenTop) / rows;
    // Stretches the band from low to high onto -1 to 1. With 1000 rows and the bottom 100 hidden,
    // low is -0.8 and high is 1, so the scale is 1.111 and the offset -0.111: y -0.8 lands on -1
    // and y 1 stays put. The offset is multiplied by w, so the mapping is right before the
    // perspective divide.
    Mat4 m(1.0f);
    m[1][1] = 2.0f / (high - low);
    m[3][1] = -(high + low) / (high - low);
    return m;
}

}  // namespace

SceneRenderer::SceneRenderer(World& world, Window& window) : _world(world), _window(window) {
    _world.Require<DrawnComponents>();
}

FrameLighting SceneRenderer::Lighting() const {
    FrameLighting lighting;
    if (const auto* settings = _world.Find<RenderSettings>()) {
        lighting.FogEnabled = settings->Fog();
        lighting.FogColor = Rgb(settings->FogColor());
        lighting.FogDensity = settings->FogDensity();
    }
    return lighting;
}

void SceneRenderer::CollectMeshes(const Frustum& view, const Vec3& eye, float pixelsPerRadian) {
    _draws.clear();
    for (Renderer* renderer : _world.Require<DrawnComponents>().Renderers()) {
        std::shared_ptr<const Mesh> mesh = renderer->GetMesh();
        if (!mesh) {
            continue;
        }
        const GpuMesh* gpu = _cache.Get(mesh);
        if (gpu == nullptr) {
            continue;
        }
        const Mat4 model = renderer->GetTransform().LocalToWorld();
        if (!view.Sees(gpu->Bounds(), model) ||
            !Frustum::BigEnough(gpu->Bounds(), model, eye, pixelsPerRadian, MinPixels)) {
            // Counts both what lies outside the view and what is too small on screen; renderers
            // without a mesh or GPU mesh are skipped uncounted.
            ++_stats.Culled;
            continue;
        }
        const Material* material = renderer->CurrentMaterial();
        MeshDraw draw;
        // The draw holds a bare pointer to the GPU mesh, so the list serves the current frame and
        // is rebuilt from empty for the next.
        draw.Mesh = gpu;
        draw.Model = model;
        draw.Tint = renderer->ResolveColor(MainColor, Color{});
        draw.Emission = Rgb(renderer->ResolveColor(EmissionColor, Color{0, 0, 0, 1}));
        // A renderer without a material is lit; these two shaders opt out.
        draw.Lit = material == nullptr ||
                   (material->Shader() != "Unlit" && material->Shader() != "Shadow");
        draw.Pattern = PatternOf(material);
        if (draw.Pattern == MeshPattern::Road) {
            draw.EdgeColor = Rgb(renderer->ResolveColor(EdgeColor, Color{0.8f, 0.15f, 0.1f, 1}));
        }
        _draws.push_back(draw);
    }
    _cache.Sweep();
}

void SceneRenderer::CollectParticles() {
    _points.clear();
    for (ParticleEffect* effect : _world.Require<DrawnComponents>().Effects()) {
        if (!effect->IsPlaying()) {
            continue;
        }
        // The object's identity picks the burst's directions, so it looks the same each play.
        const auto seed = static_cast<uint32_t>(effect->GetHandle().Index);
        AddBurst(_points, effect->GetTransform().Position(), effect->Time(), effect->Duration(),
                 effect->Count(), effect->StartColor(), seed);
    }
}

void SceneRenderer::DrawScene(const CameraView& view, const Mat4& projection,
                              const Mat4& viewProjection, const Material* sky) {
    const int width = _window.Width();
    const int height = _window.Height();
    // Rows an opaque banner covers are left out of the 3D picture: its pixels would only be
    // painted over.
    const Vec2 hidden =
        AdOverlay::HiddenEdges(_world, Vec2(static_cast<float>(width), static_cast<float>(height)));
    // The casts drop fractions, so a row the banner covers just partly is still drawn.
    const int hiddenTop = static_cast<int>(hidden.x);
    const int hiddenBottom = static_cast<int>(hidden.y);
    const int shownRows = height - hiddenTop - hiddenBottom;
    // No row would show, so the mesh and particle counts stay at the zeros Render set.
    if (shownRows <= 0) {
        return;
    }
    // GL counts scissor rows from the bottom, so the band starts at hiddenBottom. The viewport
    // keeps its full height: the picture is cropped, not squeezed.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, hiddenBottom, width, shownRows);
    // 600 rows and a 60 degree field of view give about 573 pixels per radian. The floor of one
    // degree keeps a zero field of view from dividing by zero.
    const float pixelsPerRadian =
        static_cast<float>(height) / glm::radians(std::max(view.FieldOfView, 1.0f));
    // The row mapping narrows the culling alone; the draws below use the plain viewProjection.
    CollectMeshes(Frustum(ShownRows(height, hiddenTop, hiddenBottom) * viewProjection),
                  view.Position, pixelsPerRadian);
    const FrameLighting lighting = Lighting();
    // Reorders the draws in place and returns where the see-through ones begin. The span below
    // points into _draws, so the list must not grow until the last mesh draw.
    const size_t firstSeeThrough = MeshPass::Order(_draws, view.Position);
    const std::span<MeshDraw> all(_draws);
    _meshes.Draw(all.first(firstSeeThrough), false, viewProjection, view.Position, lighting);
    if (sky != nullptr) {
        // Only where no flat opaque mesh (the ground) hides the whole row.
        RowSpan rows{hiddenBottom, height - hiddenTop};
        // Rows count from the bottom, as in glScissor. If 100 to 1000 are shown and a ground
        // covers 100 to 500, the sky is limited to the 500 rows from row 500 up.
        for (const MeshDraw& draw : all.first(firstSeeThrough)) {
            if (draw.Mesh->Cover()) {
                rows = LeftUncovered(rows, CoveredRows(*draw.Mesh->Cover(),
                                                       viewProjection * draw.Model, width, height));
            }
        }
        if (!rows.Empty()) {
            glScissor(0, rows.First, width, rows.End - rows.First);
            _sky.Draw(viewProjection, view.Position, SkyOf(*sky));
            // The see-through meshes and particles need the whole shown band again.
            glScissor(0, hiddenBottom, width, shownRows);
        }
    }
    _meshes.Draw(all.subspan(firstSeeThrough), true, viewProjection, view.Position, lighting);
    CollectParticles();
    _particles.Draw(_points, viewProjection, projection[1][1] * 0.5f * static_cast<float>(height));
    glDisable(GL_SCISSOR_TEST);
    _stats.Meshes = static_cast<int>(_draws.size());
    _stats.Particles = static_cast<int>(_points.size());
    // The software rasteriser starts on the 3D picture now, on its own threads, while this
    // one builds the UI; otherwise it would wait for the whole frame.
    glFlush();
}

void SceneRenderer::Render() {
    const auto started = std::chrono::steady_clock::now();
    const int width = _window.Width();
    const int height = _window.Height();
    // This returns before the reset below, so LastFrame keeps the previous frame's numbers.
    if (width <= 0 || height <= 0) {
        return;  // minimised
    }
    glViewport(0, 0, width, height);
    _stats = Stats{};

    Camera* camera = _world.FindFirstActive<Camera>();
    // Stays the identity when there is no camera, and the UI is painted with it all the same.
    Mat4 viewProjection(1.0f);
    const auto* settings = _world.Find<RenderSettings>();
    const Material* sky =
        settings && settings->SkyMaterial() ? settings->SkyMaterial().get() : nullptr;
    const Color clear = camera ? camera->ClearColor() : Color{0, 0, 0, 1};
    glClearColor(clear.R, clear.G, clear.B, 1.0f);
    // glClear obeys the depth mask: with it off, the last frame's depth would remain and hide new
    // shapes.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Vec2 size(static_cast<float>(width), static_cast<float>(height));
    if (camera != nullptr) {
        CameraView view;
        view.Position = camera->GetTransform().Position();
        view.Rotation = camera->GetTransform().Rotation();
        view.FieldOfView = camera->FieldOfView();
        view.Near = camera->NearClip();
        view.Far = camera->FarClip();
        const Mat4 projection = ProjectionMatrix(view, size.x / size.y);
        viewProjection = projection * ViewMatrix(view);
        _stats.HadCamera = true;
        DrawScene(view, projection, viewProjection, sky);
    }

    _imgui.BeginFrame(size, _world.GetTime().FrameDeltaTime());
    _ui.Paint(_world, size, viewProjection, _imgui.DrawList(), _imgui.Font());
    _ads.Paint(_world, size, _imgui.DrawList(), _imgui.Font());
    _imgui.Render();
    _stats.RenderSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

}  // namespace mr
