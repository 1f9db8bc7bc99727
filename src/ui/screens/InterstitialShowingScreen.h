#pragma once

#include "platform/events/Subscription.h"
#include "ui/statemachine/UIScreenState.h"

namespace mr {

// A screen that asks the ad manager for an interstitial when it is entered and shows itself
// once the ad is over (at once when none is shown, as the manager then reports the close
// straight away). The ad manager outlives the level scene: the wait for its close notice is
// dropped when this screen is destroyed, and a shown ad that fails to display sends none.
class InterstitialShowingScreen : public UIScreenState {
public:
    void Enter() override;
    bool WaitingForAd() const { return _adHidden.Connected(); }

private:
    void OnAdHidden();

    Subscription _adHidden;
};

}  // namespace mr
