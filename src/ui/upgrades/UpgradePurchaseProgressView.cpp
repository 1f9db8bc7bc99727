/*
 * Turns a purchase into one line of text on the component's own label. Each subclass picks the
 * number to show, formats it with ViewPattern and passes the result to Show, which finds the label
 * itself if Awake has not run yet.
 */
#include "ui/upgrades/UpgradePurchaseProgressView.h"

#include <fmt/format.h>

#include "economy/upgrades/UpgradePurchase.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/TextLabel.h"

namespace mr {

MR_REGISTER_COMPONENT(UpgradePurchaseCurrentValue);
MR_REGISTER_COMPONENT(UpgradePurchaseLevelProgress);

void UpgradePurchaseProgressView::Fields(FieldVisitor& v) {
    v("ViewPattern", ViewPattern);
}

void UpgradePurchaseProgressView::Awake() {
    Text = &RequireComponent<TextLabel>();
}

void UpgradePurchaseProgressView::Show(const std::string& text) {
    if (Text.Get() == nullptr) {
        // Refreshed before its creation notice (an element on an object not yet activated).
        Text = &RequireComponent<TextLabel>();
    }
    Text->SetText(text);
}

void UpgradePurchaseCurrentValue::UpdateText(const UpgradePurchase& upgradePurchase) {
    // The pattern comes from a field and is known only at run time, so fmt checks it here and
    // throws format_error on a malformed one.
    Show(fmt::format(fmt::runtime(ViewPattern), upgradePurchase.CurrentValue()));
}

void UpgradePurchaseLevelProgress::UpdateText(const UpgradePurchase& upgradePurchase) {
    // With the pattern "Lv {0}" and level 3 the label reads "Lv 3".
    Show(fmt::format(fmt::runtime(ViewPattern), upgradePurchase.Level()));
}

}  // namespace mr
