#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/serialization/JsonFloat.h"

namespace mr {

// The ad settings of the build: the mediation SDK key and the three ad unit ids. They come
// from data/settings/ads.json (placeholders in the source tree), and a release build replaces
// each through the environment: MR_ADS_SDK_KEY, MR_ADS_INTERSTITIAL_AD_ID,
// MR_ADS_REWARDED_AD_ID, MR_ADS_BANNER_AD_ID. The key is a secret: no message shows it.
struct AdsSettings {
    std::string SdkKey;            // 86 letters, digits and underscores
    std::string InterstitialAdId;  // 16 lowercase hexadecimal characters each
    std::string RewardedAdId;
    std::string BannerAdId;

    // An environment variable's value, or null when it is not set.
    using Environment = std::function<const char*(const char*)>;
    static const Environment ProcessEnvironment;

    // Throws std::runtime_error naming the file or variable and the setting when the file
    // cannot be read or a value is missing or of the wrong form.
    static AdsSettings Load(const Environment& environment = ProcessEnvironment);
    static AdsSettings Parse(const Json& file, std::string_view source,
                             const Environment& environment);
};

}  // namespace mr
