#pragma once

#include <sstream>
#include <string>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace mr::test {

// A world with one screen-space canvas of the default 1080 x 1920 screen, and helpers to lay
// out elements and to play pointer lines.
struct UiTestScene {
    World world;
    SceneObject* canvas = nullptr;

    UiTestScene() {
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
    }

    // An element with its layout set: anchors, anchored position, size delta, pivot.
    SceneObject* Element(SceneObject* parent, const std::string& name, Vec2 anchorMin,
                         Vec2 anchorMax, Vec2 position, Vec2 size, Vec2 pivot = Vec2(0.5f)) {
        SceneObject* o = world.CreateObject(name, parent);
        auto* layout = o->AddComponent<RectTransform>();
        layout->SetAnchorMin(anchorMin);
        layout->SetAnchorMax(anchorMax);
        layout->SetPivot(pivot);
        layout->SetAnchoredPosition(position);
        layout->SetSizeDelta(size);
        return o;
    }

    // Plays pointer states given as JSON lines (frames from 0), one world frame each.
    void Play(const std::string& lines, int frames) {
        std::istringstream in(lines);
        world.Require<Input>().SetSource(InputScript::Parse(in, "test"));
        for (int i = 0; i < frames; ++i) {
            world.Frame(1.0f / 60.0f);
        }
    }
};

// A press at one point and a release at another, as script lines.
inline std::string PressRelease(Vec2 press, Vec2 release) {
    auto line = [](int frame, Vec2 p, bool down) {
        return "{\"frame\": " + std::to_string(frame) + ", \"x\": " + std::to_string(p.x) +
               ", \"y\": " + std::to_string(p.y) + ", \"down\": " + (down ? "true" : "false") +
               "}\n";
    };
    return line(1, press, true) + line(2, release, true) + line(3, release, false);
}

}  // namespace mr::test
