#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class FinisherMultiplier;
class TextLabel;

// The amount label of a multiplier wall: the first text label under the wall, written through
// `_textFormat` ("{0}": the amount) whenever the amount changes.
class FinisherMultiplierAmountView : public Component {
    MR_COMPONENT(FinisherMultiplierAmountView)

public:
    void Fields(FieldVisitor& v) override;

protected:
    // Finds the multiplier and the label; throws std::logic_error naming the object without
    // either.
    void Awake() override;
    // Also shows the present amount, so a label enabled after the line was numbered is right.
    void OnEnable() override;
    void OnDisable() override;

private:
    // Throws std::invalid_argument naming the object for a format that does not take the
    // amount as its one argument.
    void Refresh();

    std::string _textFormat = "{0}";
    ObjectRef<FinisherMultiplier> _finisherMultiplier;
    ObjectRef<TextLabel> _text;
    Subscription _updated;
};

}  // namespace mr
