/*
 * Keeps a wall's text label in step with its amount. Awake finds the wall component and the label,
 * OnEnable subscribes to Updated and OnDisable drops the subscription, and Refresh does the
 * formatting for both the event and the enabling.
 */
#include "finisher/FinisherMultiplierAmountView.h"

#include <fmt/format.h>

#include <stdexcept>

#include "finisher/FinisherMultiplier.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/TextLabel.h"

namespace mr {

MR_REGISTER_COMPONENT(FinisherMultiplierAmountView);

void FinisherMultiplierAmountView::Fields(FieldVisitor& v) {
    v("_textFormat", _textFormat);
}

void FinisherMultiplierAmountView::Awake() {
    FinisherMultiplier* multiplier = GetComponent<FinisherMultiplier>();
    if (multiplier == nullptr) {
        throw std::logic_error(ErrorText(" has no FinisherMultiplier on its object"));
    }
    _finisherMultiplier = multiplier;
    TextLabel* label = multiplier->GetObject().GetComponentInChildren<TextLabel>(true);
    if (label == nullptr) {
        throw std::logic_error(ErrorText(" has no TextLabel under its wall"));
    }
    _text = label;
}

void FinisherMultiplierAmountView::OnEnable() {
    if (FinisherMultiplier* multiplier = _finisherMultiplier.Get()) {
        _updated = multiplier->Updated.Connect(this, &FinisherMultiplierAmountView::Refresh);
        // An Updated raised while this view was disabled went unheard, so the label is rewritten
        // on enabling; a bad format therefore shows up here too.
        Refresh();
    }
}

void FinisherMultiplierAmountView::OnDisable() {
    _updated.Reset();
}

void FinisherMultiplierAmountView::Refresh() {
    FinisherMultiplier* multiplier = _finisherMultiplier.Get();
    TextLabel* label = _text.Get();
    if (multiplier == nullptr || label == nullptr) {
        return;
    }
    try {
        // The format is a data field, so it is parsed at run time: "x{0}" with an amount of 5
        // gives "x5", while "{1}" asks for an argument that is not passed and throws.
        label->SetText(fmt::format(fmt::runtime(_textFormat), multiplier->Multiplier()));
    } catch (const fmt::format_error& e) {
        throw std::invalid_argument(ErrorText(": bad _textFormat \"") + _textFormat +
                                    "\": " + e.what());
    }
}

}  // namespace mr
