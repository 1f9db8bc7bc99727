#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/trace/TraceWriter.h"
#include "player/rage/RageScene.h"

namespace mr {
namespace {

using test::RageScene;

// What rage mode shows, all in one state: the meter's flag, the player's rage evolution, the
// rage camera, the two heads and the two effects.
void ExpectRageMode(const RageScene& s, bool rage) {
    EXPECT_EQ(s.rage->IsActive(), rage);
    EXPECT_EQ(s.rig.player->IsRange(), rage);
    EXPECT_EQ(s.rageCamera->Priority(), rage ? Rage::RageCameraPriority : 0);
    EXPECT_EQ(s.Shown("Head"), rage);
    EXPECT_EQ(s.Shown("NoActiveHead"), !rage);
    EXPECT_EQ(s.Shown("RageEffect"), rage);
    EXPECT_EQ(s.Shown("StandardEffect"), !rage);
}

TEST(Rage, StartsWhenTheMeterIsFullAndNeverLeavesItsRange) {
    struct Case {
        float first, second, force;
        bool rage;
    };
    for (const Case& c : {Case{0.5f, 0.5f, 1.0f, true}, Case{0.9f, 0.5f, 1.0f, true},
                          Case{0.3f, 0.2f, 0.5f, false}, Case{0.2f, -0.5f, 0.0f, false}}) {
        SCOPED_TRACE(std::to_string(c.first) + " + " + std::to_string(c.second));
        RageScene s;
        ExpectRageMode(s, false);
        s.rage->AddForce(c.first);
        s.rage->AddForce(c.second);
        EXPECT_NEAR(s.rage->Force(), c.force, 1e-6f);
        ExpectRageMode(s, c.rage);
        const float rageScale = s.rage->RangeEvolution()->MinScale();
        EXPECT_EQ(s.BoyScale(), c.rage ? rageScale : 1.0f);
    }
}

// The drain is a fixed step per frame whatever the frame time; the bar shows the meter as it
// was when the frame began. Once empty, the player leaves the rage evolution and the body
// returns to the size it had before.
TEST(Rage, DrainsOneStepPerFrameAndEndsWhenEmpty) {
    RageScene s(0.25f);
    s.rage->AddForce(1.0f);
    const Image* bar = s.Find("Frame/Bar")->GetComponent<Image>();
    std::vector<float> forces;
    std::vector<float> fills;
    for (const float dt : {1.0f / 60.0f, 0.1f, 1.0f / 30.0f}) {
        s.rig.world.Frame(dt);
        forces.push_back(s.rage->Force());
        fills.push_back(bar->FillAmount());
    }
    EXPECT_EQ(forces, (std::vector<float>{0.75f, 0.5f, 0.25f}));
    EXPECT_EQ(fills, (std::vector<float>{1.0f, 0.75f, 0.5f}));
    ExpectRageMode(s, true);
    s.rig.Frame();
    EXPECT_EQ(s.rage->Force(), 0.0f);
    ExpectRageMode(s, false);
    EXPECT_EQ(s.BoyScale(), 1.0f);
    s.rig.Frame(3);
    EXPECT_EQ(s.rage->Force(), 0.0f);
}

// Each frame closes 5 % of the way to the colours in force, whatever the frame time: the rage
// colours while raging, the scene's own once rage mode has ended.
TEST(Rage, SkyAndFogFadeToTheRageColoursAndBack) {
    RageScene s(0.5f);
    test::SetFields(*s.rage, {{"_targetTopColorSkyBox", {1.0, 0.0, 0.0}},
                              {"_targetButtomColorSkyBox", {0.0, 0.0, 0.0}},
                              {"_targetFogColorSkyBox", {1.0, 1.0, 1.0}}});
    EXPECT_EQ(s.SkyColor(RenderSettings::SkyTopColor), RageScene::SkyTop) << "unchanged at rest";
    s.rage->AddForce(1.0f);
    s.rig.world.Frame(0.25f);
    const Color top = s.SkyColor(RenderSettings::SkyTopColor);
    EXPECT_NEAR(top.R, 0.2f + 0.8f * 0.05f, 1e-6f);
    EXPECT_NEAR(top.B, 0.8f * 0.95f, 1e-6f);
    EXPECT_NEAR(s.SkyColor(RenderSettings::SkyBottomColor).G, 0.7f * 0.95f, 1e-6f);
    const Color fog = s.rig.world.Require<RenderSettings>().FogColor();
    EXPECT_NEAR(fog.R, 0.5f + 0.5f * 0.05f, 1e-6f);

    s.rig.Frame();  // empty: rage mode ends after this frame's fade
    ASSERT_FALSE(s.rage->IsActive());
    const float peak = s.SkyColor(RenderSettings::SkyTopColor).R;
    s.rig.Frame();
    EXPECT_NEAR(s.SkyColor(RenderSettings::SkyTopColor).R, peak + (0.2f - peak) * 0.05f, 1e-6f);
}

// A full meter in rage mode starts it again: a heal in rage brought the body back to its
// remembered size, and the rage evolution sets the rage scale once more.
TEST(Rage, FillingAgainInRageReappliesTheRageEvolution) {
    RageScene s(0.01f);
    s.rage->AddForce(1.0f);
    s.rig.Frame(10);
    const float rageScale = s.rage->RangeEvolution()->MinScale();
    EXPECT_EQ(s.BoyScale(), rageScale);
    s.rig.player->ApplyHealth(1);
    EXPECT_EQ(s.BoyScale(), 1.0f);
    s.rage->AddForce(0.5f);
    EXPECT_EQ(s.rage->Force(), 1.0f);
    EXPECT_EQ(s.BoyScale(), rageScale);
    ExpectRageMode(s, true);
}

TEST(Rage, AnInactiveMeterIgnoresAddForce) {
    RageScene s;
    s.meterObject->SetActive(false);
    s.rage->AddForce(1.0f);
    EXPECT_EQ(s.rage->Force(), 0.0f);
    s.meterObject->SetActive(true);
    ExpectRageMode(s, false);
}

// Disable (an operation for scene relays) hides the meter and turns rage mode's visuals off,
// but keeps the value and the player's rage evolution, and the meter still takes rage.
TEST(Rage, DisableHidesTheMeterAndKeepsItsValue) {
    RageScene s(0.25f);
    s.rage->AddForce(1.0f);
    s.rage->CallOperation("Disable");
    EXPECT_EQ(s.meterObject->GetComponent<CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_FALSE(s.rage->IsActive());
    EXPECT_EQ(s.rageCamera->Priority(), 0);
    EXPECT_TRUE(s.Shown("StandardEffect"));
    EXPECT_FALSE(s.Shown("RageEffect"));
    EXPECT_TRUE(s.rig.player->IsRange());
    s.rig.Frame(3);
    EXPECT_EQ(s.rage->Force(), 1.0f) << "no drain once disabled";
    s.rage->AddForce(0.0f);
    EXPECT_TRUE(s.rage->IsActive());
}

TEST(Rage, TraceSamplesTheMeterAndMarksRageModeOnAndOff) {
    RageScene s(0.5f);
    std::vector<std::string> lines;
    TraceWriter& trace = s.rig.world.Require<TraceWriter>();
    trace.SetOutput([&](const std::string& line) { lines.push_back(line); });
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            s.rig.Frame();
            trace.FrameEnded();
        }
    };
    auto events = [&] {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            if (line.rfind("e ", 0) == 0) {
                found.push_back(line.substr(line.find(' ', 2) + 1));
            }
        }
        return found;
    };
    s.rage->AddForce(0.25f);
    frames(9);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(" rage=0.250"), std::string::npos) << lines.back();
    s.rage->AddForce(0.75f);
    s.rage->AddForce(0.5f);  // full again while raging: no second start
    EXPECT_EQ(events(), std::vector<std::string>{"rage_on"});
    frames(2);
    EXPECT_EQ(events(), (std::vector<std::string>{"rage_on", "rage_off"}));
}

}  // namespace
}  // namespace mr
