/*
 * Builds the ad settings from a JSON file whose values the environment can override. Load finds
 * and reads the file; Parse then walks the Settings table, where each row gives the JSON name, the
 * variable, the member to fill and the form to check. The first missing or malformed value throws,
 * so a caller gets a complete set or none.
 */
#include "services/ads/AdsSettings.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/resources/DataFolder.h"
#include "platform/serialization/JsonText.h"

namespace mr {
namespace {

constexpr size_t SdkKeyLength = 86;
constexpr size_t AdUnitIdLength = 16;

bool IsKeyCharacter(char c) {
    // Plain ranges keep the test to ASCII letters and digits whatever the locale.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

struct Setting {
    const char* Name;
    const char* Variable;
    std::string AdsSettings::*Member;
    bool Secret;
};

// Parse fills only the members listed here. A row that is not Secret is checked as an ad unit id.
constexpr Setting Settings[] = {
    {"SdkKey", "MR_ADS_SDK_KEY", &AdsSettings::SdkKey, true},
    {"InterstitialAdId", "MR_ADS_INTERSTITIAL_AD_ID", &AdsSettings::InterstitialAdId, false},
    {"RewardedAdId", "MR_ADS_REWARDED_AD_ID", &AdsSettings::RewardedAdId, false},
    {"BannerAdId", "MR_ADS_BANNER_AD_ID", &AdsSettings::BannerAdId, false},
};

}  // namespace

const AdsSettings::Environment AdsSettings::ProcessEnvironment = [](const char* name) {
    return static_cast<const char*>(std::getenv(name));
};

AdsSettings AdsSettings::Load(const Environment& environment) {
    const std::filesystem::path file = DataFolder::Resolve("settings", "ads", ".json");
    // The file is read even when the environment supplies all four values, so it has to be there.
    return Parse(ReadJsonFile(file, "ads settings"), file.string(), environment);
}

AdsSettings AdsSettings::Parse(const Json& file, std::string_view source,
                               const Environment& environment) {
    AdsSettings settings;
    for (const Setting& setting : Settings) {
        std::string where = std::string(source) + " " + setting.Name;
        std::string value;
        // A variable that is set wins even when it is empty: it then fails the length check
        // instead of falling back to the file. An empty Environment function means that only the
        // file is used.
        if (const char* overridden = environment ? environment(setting.Variable) : nullptr) {
            where = setting.Variable;
            value = overridden;
        } else if (file.is_object() && file.contains(setting.Name) &&
                   file[setting.Name].is_string()) {
            value = file[setting.Name].get<std::string>();
        } else {
            throw std::runtime_error("ads settings: " + where + " is missing or not a string");
        }
        if (setting.Secret) {
            if (value.size() != SdkKeyLength ||
                !std::all_of(value.begin(), value.end(), IsKeyCharacter)) {
                throw std::runtime_error("ads settings: " + where +
                                         " must be 86 letters, digits or underscores");
            }
        } else if (value.size() != AdUnitIdLength ||
                   !std::all_of(value.begin(), value.end(), IsLowerHex)) {
            throw std::runtime_error("ads settings: " + where + " \"" + value +
                                     "\" must be 16 lowercase hexadecimal characters");
        }
        settings.*setting.Member = std::move(value);
    }
    return settings;
}

}  // namespace mr
