/*
 * Follows the arrow's sector and turns it, with the player's earnings, into the amount to pay.
 * Update copies a changed sector and starts Pop, which rewrites the label; GetMoney uses that copy
 * and not the arrow itself, so amount and Factor belong to the same sector. Before the first copy
 * the multiplier is 0, and so is the amount.
 */
#include "ui/multiplier/RewardText.h"

#include <cfenv>
#include <cmath>
#include <string>

#include "economy/upgrades/TruncatedInt.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "ui/multiplier/Arrow.h"

namespace mr {

MR_REGISTER_COMPONENT(RewardText);

void RewardText::Fields(FieldVisitor& v) {
    v("_maxScale", _maxScale);
    v("_delay", _delay);
}

void RewardText::Enable(Player& player, Arrow& arrow) {
    _text = &RequireComponent<TextLabel>();
    _player = &player;
    _arrow = &arrow;
    _isRunning = true;
}

int RewardText::CurrentValue() const {
    const Player* player = _player.Get();
    const IPlayerMoney* money = player != nullptr ? player->Money() : nullptr;
    return money != nullptr ? money->Delta() : 0;
}

int RewardText::Reward(float multiplier, int earnings) {
    // nearbyint rounds in the current mode, which is to nearest with halves to even unless
    // someone changed it; the product is formed in float as the scene's values are floats.
    const int previous = std::fegetround();
    // The caller's rounding mode is put back below. Examples: 1.5 times 3 is 4.5 and gives 4,
    // while 1.5 times 5 is 7.5 and gives 8. Earnings above 16777216 may lose their last digits in
    // float.
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(multiplier * static_cast<float>(earnings));
    std::fesetround(previous);
    return TruncatedInt(rounded);
}

int RewardText::GetMoney() const {
    return Reward(_currentSector.z, CurrentValue());
}

void RewardText::Update() {
    const Arrow* arrow = _arrow.Get();
    // The whole sector is compared, bounds included, so moving between two sectors with equal
    // multipliers pops as well.
    if (!_isRunning || arrow == nullptr || arrow->CurrentSector() == _currentSector) {
        return;
    }
    _currentSector = arrow->CurrentSector();
    StartRoutine(Pop());
}

Routine RewardText::Pop() {
    Transform& transform = GetTransform();
    Tweens::Scale(*this, transform, _maxScale, _delay);
    co_await WaitSeconds(_delay);
    if (TextLabel* text = _text.Get()) {
        std::string shown = "+";
        // Computed after the wait, so the text takes the sector and earnings of this moment, not
        // those that started the pop.
        shown += std::to_string(GetMoney());
        text->SetText(shown);
    }
    Tweens::Scale(*this, transform, 1.0f, _delay);
}

}  // namespace mr
