/*
 * Keeps a value between two bounds and shows its fraction through the fill element's right anchor.
 * Changes made through the setters pass through Store, which tells SetValue whether to raise the
 * event. Awake also uses Store, so the fill matches the initial value without a notice.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/RectTransform.h"

namespace mr {

MR_REGISTER_COMPONENT(Slider);

void Slider::Fields(FieldVisitor& v) {
    v("_minValue", _minValue);
    v("_maxValue", _maxValue);
    v("_value", _value);
    v("_wholeNumbers", _wholeNumbers);
    v("_fillRect", _fillRect);
}

void Slider::Awake() {
    Store(_value);
}

bool Slider::Store(float value) {
    // std::clamp needs its bounds in order, and the minimum may be set above the maximum.
    float low = std::min(_minValue, _maxValue);
    float high = std::max(_minValue, _maxValue);
    value = std::clamp(value, low, high);
    if (_wholeNumbers) {
        value = std::round(value);
    }
    bool changed = value != _value;
    _value = value;
    if (RectTransform* fill = _fillRect.Get()) {
        // Done even for an unchanged value, since a new bound alters the fraction.
        fill->SetAnchorMax({NormalizedValue(), fill->AnchorMax().y});
    }
    return changed;
}

void Slider::SetValue(float value) {
    if (Store(value)) {
        OnValueChanged.Raise(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    Store(value);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

float Slider::NormalizedValue() const {
    if (_maxValue == _minValue) {
        return 0.0f;
    }
    // Reversed bounds work too: 3 between 5 and 1 gives -2 / -4 = 0.5.
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(_minValue + (_maxValue - _minValue) * fraction);
}

}  // namespace mr
