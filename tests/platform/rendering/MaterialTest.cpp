/*
 * Checks where a renderer's colours and floats come from: a material shared between renderers, a
 * private instance made on demand, or a property block laid over one renderer. The first two tests
 * set up two renderers on one shared material, change one side and then read both, so a leaking
 * change shows on the other. The last two cover data: fields read from JSON and written back, and
 * a sky material loaded by name through a scene settings component. The sky test swaps the
 * process-wide data folder and resource cache, so it has to put both back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/World.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/rendering/Renderer.h"
#include "platform/rendering/SceneRenderSettings.h"
#include "platform/resources/DataFolder.h"
#include "platform/resources/Resources.h"
#include "platform/serialization/JsonFields.h"

namespace mr {
namespace {

const Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

TEST(Material, InstanceIsClonedOnFirstUseAndSharedStaysShared) {
    World world;
    auto shared = std::make_shared<Material>("Block");
    shared->SetColor("_Color", Red);
    auto* a = world.CreateObject("A")->AddComponent<Renderer>();
    auto* b = world.CreateObject("B")->AddComponent<Renderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // A change to the shared material shows on both.
    shared->SetColor("_Color", Green);
    // The second argument is a fallback. It differs from the expected colour in these checks, so a
    // lookup that finds nothing cannot pass by accident.
    EXPECT_EQ(b->ResolveColor("_Color", Blue), Green);

    // The reference is for use only until SetSharedMaterial below drops the instance.
    Material& own = a->MaterialInstance();
    own.SetColor("_Color", Blue);
    EXPECT_EQ(&a->MaterialInstance(), &own);  // cloned once
    EXPECT_EQ(own.Name(), "Block (Instance)");
    EXPECT_EQ(a->ResolveColor("_Color", Red), Blue);
    EXPECT_EQ(b->ResolveColor("_Color", Red), Green);
    EXPECT_EQ(shared->GetColor("_Color"), Green);
    EXPECT_EQ(a->SharedMaterial(), shared);

    // A new shared material replaces the instance.
    a->SetSharedMaterial(shared);
    // Holds even though the same material was already assigned: setting an equal pointer still
    // discards the instance.
    EXPECT_FALSE(a->HasMaterialInstance());
    EXPECT_EQ(a->ResolveColor("_Color", Red), Green);
}

TEST(Material, PropertyBlockOverridesOneRendererOnly) {
    World world;
    auto shared = std::make_shared<Material>("Outline");
    shared->SetFloat("_OutlineDepthOffset", 0.3f);
    shared->SetColor("_Color", Red);
    auto* a = world.CreateObject("A")->AddComponent<Renderer>();
    auto* b = world.CreateObject("B")->AddComponent<Renderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // Read the overrides, take a value with a default, write it back.
    MaterialProperties block;
    // No overrides are set yet, so the block comes back without the float and the offset becomes
    // 0, not the material's 0.3. Writing it back makes 0 an explicit override: A resolves to 0
    // while B still gets 0.3.
    a->GetPropertyBlock(block);
    float offset =
        block.HasFloat("_OutlineDepthOffset") ? block.GetFloat("_OutlineDepthOffset") : 0.0f;
    block.SetFloat("_OutlineDepthOffset", offset);
    block.SetColor("_EmissionColor", Blue);
    a->SetPropertyBlock(block);

    EXPECT_FLOAT_EQ(a->ResolveFloat("_OutlineDepthOffset", 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(b->ResolveFloat("_OutlineDepthOffset", 1.0f), 0.3f);
    EXPECT_EQ(a->ResolveColor("_EmissionColor", Green), Blue);
    EXPECT_EQ(a->ResolveColor("_Color", Green), Red);  // not overridden: the material's
    // Overriding through a block does not clone the material.
    EXPECT_FALSE(a->HasMaterialInstance());
    EXPECT_FLOAT_EQ(shared->GetFloat("_OutlineDepthOffset"), 0.3f);
}

TEST(Material, ReadsPropertiesFromDataAndNamesWhatIsMissing) {
    Material m("Sky");
    LoadContext context;
    // Colours come in two forms: a three-number array gets alpha 1, and the last hex pair is
    // alpha, so 80 gives 128/255, about 0.502.
    LoadFields(m, Json::parse(R"({"_shader": "Sky", "_properties": {"_Color1": [0, 0.5, 1],
                   "_Color2": "#FF000080", "_Exposure": 1.5}})"),
               context);
    EXPECT_EQ(m.Shader(), "Sky");
    EXPECT_EQ(m.GetColor("_Color1"), (Color{0, 0.5f, 1, 1}));
    EXPECT_NEAR(m.GetColor("_Color2").A, 128.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Exposure"), 1.5f);
    // Saving writes each colour as four numbers, whichever form it was read from.
    EXPECT_EQ(SaveFields(m).dump(),
              R"({"_shader":"Sky","_properties":{"_Color1":[0.0,0.5,1.0,1.0],)"
              R"("_Color2":[1.0,0.0,0.0,0.5019608],"_Exposure":1.5}})");
    // GetColor takes no fallback, so a missing name throws.
    try {
        m.GetColor("_Tint");
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "material \"Sky\" has no colour \"_Tint\"");
    }
    try {
        LoadFields(m, Json::parse(R"({"_properties": {"_Color": true}})"), context);
        ADD_FAILURE();
    } catch (const LocatedFieldError& e) {
        // The path stops at the top-level field; the property's own name is in the reason.
        EXPECT_EQ(e.Path, "_properties");
        EXPECT_NE(e.Reason.find("property \"_Color\": expected a colour"), std::string::npos)
            << e.Reason;
    }
}

TEST(Material, SceneSkyIsTheScenesOwnCopy) {
    // A data folder of its own holding one sky material; the real one comes back afterwards.
    const std::filesystem::path previous = DataFolder::Get();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mr-sky-test";
    std::filesystem::create_directories(folder / "resources");
    std::ofstream(folder / "resources" / "Sky.json")
        << R"({"_shader": "Sky", "_properties": {"_Color2": [1, 0, 0]}})";
    DataFolder::Set(folder);
    // Cleared after the switch, so a Sky cached from the previous folder cannot be returned.
    Resources::Clear();
    {
        World world;
        SceneObject* o = world.CreateObject("Settings");
        // Kept inactive until the fields are loaded, so activation finds them filled in.
        o->SetActive(false);
        auto* settings = o->AddComponent<SceneRenderSettings>();
        LoadContext context;
        LoadFields(*settings,
                   Json{{"_fog", true}, {"_fogColor", {0, 1, 0}}, {"_skyMaterial", "Sky"}},
                   context);
        o->SetActive(true);
        auto& render = world.Require<RenderSettings>();
        EXPECT_TRUE(render.Fog());
        EXPECT_EQ(render.FogColor(), Green);
        ASSERT_NE(render.SkyMaterial(), nullptr);
        // A fade of the scene's sky leaves the shared asset as it was.
        render.SkyMaterial()->SetColor(RenderSettings::SkyTopColor, Blue);
        // Would be Blue if the scene had been handed the cached asset itself.
        EXPECT_EQ(Resources::Load<Material>("Sky")->GetColor(RenderSettings::SkyTopColor), Red);
    }
    // Drops the test's Sky before later tests load from the restored folder.
    Resources::Clear();
    DataFolder::Set(previous);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace mr
