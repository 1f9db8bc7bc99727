#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "platform/ui/RectTransform.h"

namespace mr {

// A value between a minimum and a maximum, shown as a bar: the fill element's right anchor
// follows the value's fraction, so an image in it draws the filled part. The game's sliders
// are displays; the pointer does not move them.
class Slider final : public Component {
    MR_COMPONENT(Slider)

public:
    void Fields(FieldVisitor& v) override;

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    float Value() const { return _value; }
    bool WholeNumbers() const { return _wholeNumbers; }
    // Each setter keeps the value within the bounds (rounded when whole numbers) and raises
    // `OnValueChanged` when the value changes.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value's fraction of the way from minimum to maximum; 0 when they are equal.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    Event<float> OnValueChanged;

protected:
    void Awake() override;

private:
    // Clamps and rounds `value`, stores it, moves the fill; true when it changed.
    bool Store(float value);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    ObjectRef<RectTransform> _fillRect;
};

}  // namespace mr
