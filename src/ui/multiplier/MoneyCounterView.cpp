/*
 * Prints the money's Delta into its own label and reprints it whenever the money reports a change.
 * Display has to come before ApplyMultiplier, which otherwise plays its animation but has no money
 * to pay into. The money is held weakly, and once it is gone the label keeps its last text.
 */
#include "ui/multiplier/MoneyCounterView.h"

#include <fmt/format.h>

#include "economy/money/IPlayerMoney.h"
#include "economy/upgrades/TruncatedInt.h"
#include "economy/upgrades/Upgrade.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/TextLabel.h"

namespace mr {

MR_REGISTER_COMPONENT(MoneyCounterView);

void MoneyCounterView::Fields(FieldVisitor& v) {
    v("_format", _format);
    v("_applyAnimation", _applyAnimation);
}

void MoneyCounterView::Awake() {
    _text = &RequireComponent<TextLabel>();
}

void MoneyCounterView::Display(const std::shared_ptr<IPlayerMoney>& playerMoney) {
    // The same money is connected again only when the subscription has been dropped.
    if (_playerMoney.lock() != playerMoney || !_valueChanged.Connected()) {
        _playerMoney = playerMoney;
        _valueChanged.Reset();
        if (playerMoney) {
            _valueChanged = playerMoney->ValueChanged().Connect(this, [this](int) { Refresh(); });
        }
    }
    Refresh();
}

void MoneyCounterView::Refresh() {
    std::shared_ptr<IPlayerMoney> money = _playerMoney.lock();
    TextLabel* text = _text.Get();
    if (money == nullptr || text == nullptr) {
        return;
    }
    // The format comes from the scene and is checked only here; fmt throws on a malformed one.
    text->SetText(fmt::format(fmt::runtime(_format), money->Delta()));
}

void MoneyCounterView::ApplyMultiplier(const Upgrade& moneyUpgrade) {
    if (AnimationPlayer* animation = _applyAnimation.Get()) {
        animation->Play();
    }
    std::shared_ptr<IPlayerMoney> money = _playerMoney.lock();
    if (money == nullptr) {
        return;
    }
    const int delta = money->Delta();
    const float upgraded = moneyUpgrade.Apply(static_cast<float>(delta));
    // Only the difference is paid, as the earnings are already in the money: 100 upgraded to 125.7
    // truncates to 125 and adds 25.
    const int added = TruncatedInt(upgraded) - delta;
    if (added > 0) {
        money->Add(added);
    }
}

}  // namespace mr
