/*
 * On enabling, the button takes its clickability from the ad manager and, if no ad is ready,
 * listens for one load. A press that shows an ad sets the waiting flag and subscribes to the grant
 * and hide notices. Whichever arrives first ends the wait and drops both, and disabling drops
 * everything.
 */
#include "ui/buttons/RewardButton.h"

#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "services/ads/ADSManager.h"

namespace mr {

MR_REGISTER_COMPONENT(RewardButton);

void RewardButton::Fields(FieldVisitor& v) {
    v("_placement", _placement);
}

void RewardButton::OnEnable() {
    _adsManager = ADSManager::Instance();
    ADSManager* ads = _adsManager.Get();
    const bool ready = ads != nullptr && ads->IsRewardedReady();
    SetInteractable(ready);
    if (ads != nullptr && !ready) {
        _adLoaded = ads->RewardAdLoaded.Connect(this, &RewardButton::OnRewardAdLoaded);
    }
}

void RewardButton::OnDisable() {
    _waitReward = false;
    _adLoaded.Reset();
    _rewardNotices.Clear();
}

void RewardButton::OnRewardAdLoaded() {
    _adLoaded.Reset();
    SetInteractable(true);
}

void RewardButton::Action() {
    ADSManager* ads = _adsManager.Get();
    if (_waitReward || ads == nullptr || !ads->ShowRewarded(_placement)) {
        return;
    }
    _waitReward = true;
    _rewardNotices += ads->RewardGranted.Connect(this, &RewardButton::OnAdManagerRewardGranted);
    _rewardNotices += ads->RewardHidden.Connect(this, &RewardButton::OnRewardHidden);
}

void RewardButton::StopWaiting() {
    _waitReward = false;
    _rewardNotices.Clear();
}

void RewardButton::OnAdManagerRewardGranted() {
    // Waiting ends before the event is raised, so a handler that reads WaitingReward or presses
    // again finds an idle button.
    StopWaiting();
    RewardGranted.Raise();
}

void RewardButton::OnRewardHidden() {
    StopWaiting();
}

}  // namespace mr
