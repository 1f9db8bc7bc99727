#include "ui/screens/InterstitialShowingScreen.h"

#include "platform/core/SceneObject.h"
#include "services/ads/ADSManager.h"

namespace mr {

void InterstitialShowingScreen::Enter() {
    ADSManager* ads = ADSManager::Instance();
    if (ads == nullptr) {
        // A scene played without the boot scene has no ads: nothing to wait for.
        UIScreenState::Enter();
        return;
    }
    _adHidden = ads->AdHidden.Connect(this, &InterstitialShowingScreen::OnAdHidden);
    ads->ShowInterstitial(GetObject().Name());
}

void InterstitialShowingScreen::OnAdHidden() {
    _adHidden.Reset();
    UIScreenState::Enter();
}

}  // namespace mr
