/*
 * Turns pointer presses into a rising multiplier and adds up frame time until the object hides
 * itself. Update drives both; Tap updates the value and the count before it touches the label and
 * the animator, so those two may be absent without affecting the result.
 */
#include "player/rage/ScalePower.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"

namespace mr {

MR_REGISTER_COMPONENT(ScalePower);

void ScalePower::Fields(FieldVisitor& v) {
    v("_step", _step);
    v("_factor", _factor);
    v("_timeToHide", _timeToHide);
}

void ScalePower::Operations(OperationTable& table) {
    table.Add("Show", [this] { Show(); });
    table.Add("Hide", [this] { Hide(); });
}

void ScalePower::Show() {
    GetObject().SetActive(true);
}

void ScalePower::Hide() {
    GetObject().SetActive(false);
}

std::string ScalePower::FactorText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the text's end is taken from written.ptr.
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // Appended rather than `"x" + std::string(...)`, which GCC 12 at -O3 reports as a false
    // -Wrestrict overlap.
    std::string text = "x";
    text.append(buffer, written.ptr);
    return text;
}

void ScalePower::Start() {
    _player = GetWorld().FindFirstActive<Player>();
    _animator = GetComponent<Animator>();
}

void ScalePower::Update() {
    _currentTime += GetWorld().GetTime().DeltaTime();
    // Handled before the time check, so a press on the frame that hides the object still counts.
    if (GetWorld().Require<Input>().PointerPressedThisFrame() && _isClick) {
        Tap();
    }
    if (_currentTime >= _timeToHide) {
        Hide();
    }
}

void ScalePower::Tap() {
    // Rounded to one decimal, halves to even (the default rounding mode).
    const float tenths = std::nearbyint((_tapValue + _step) * 10.0f);
    _tapValue = std::min(tenths / 10.0f, MaxTapValue);
    _countTap += 1.0f;
    if (TextLabel* label = _factor.Get()) {
        label->SetText(FactorText(_tapValue));
    }
    if (Animator* animator = _animator.Get()) {
        animator->SetTrigger(TAP);
    }
}

}  // namespace mr
