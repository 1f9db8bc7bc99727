/*
 * Checks how ad settings are parsed from a JSON file with environment variables laid over it. Each
 * test starts from the same valid file, and the environment is a lookup function built from a map,
 * so the process's real variables play no part. A rejected value must raise a runtime_error that
 * names its source, and a rejected SDK key must not appear in the message.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "services/ads/AdsSettings.h"

namespace mr {
namespace {

const std::string Key(86, 'k');

Json File() {
    return Json{{"SdkKey", Key},
                {"InterstitialAdId", "0123456789abcdef"},
                {"RewardedAdId", "00000000000000b2"},
                {"BannerAdId", "00000000000000c3"}};
}

AdsSettings::Environment From(std::map<std::string, std::string> variables) {
    // The closure owns the map, so a returned pointer stays valid as long as the closure does.
    // Null stands for a variable that is not set, which leaves the file's value in force.
    return [variables = std::move(variables)](const char* name) -> const char* {
        auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    };
}

TEST(AdsSettingsTest, TheEnvironmentReplacesEachValueOfTheFile) {
    AdsSettings plain = AdsSettings::Parse(File(), "ads.json", From({}));
    EXPECT_EQ(Key, plain.SdkKey);
    EXPECT_EQ("0123456789abcdef", plain.InterstitialAdId);

    // 80 letters plus the 6 characters of "_a1b2c" make the required 86, and show that digits and
    // an underscore are accepted.
    const std::string releaseKey = std::string(80, 'R') + "_a1b2c";
    AdsSettings release = AdsSettings::Parse(
        File(), "ads.json",
        From({{"MR_ADS_SDK_KEY", releaseKey}, {"MR_ADS_BANNER_AD_ID", "ffffffffffffffff"}}));
    EXPECT_EQ(releaseKey, release.SdkKey);
    EXPECT_EQ("ffffffffffffffff", release.BannerAdId);
    EXPECT_EQ("00000000000000b2", release.RewardedAdId);
}

TEST(AdsSettingsTest, MissingOrMalformedValuesAreRefusedByNameWithoutShowingTheKey) {
    struct Case {
        const char* Setting;
        Json Value;
        const char* Expected;
    };
    // 85 letters plus "-" give the right length, so this case can fail just for its last
    // character.
    const std::string badKey = std::string(85, 'k') + "-";
    const Case cases[] = {
        {"SdkKey", Json(std::string(85, 'k')), "SdkKey must be 86"},
        {"SdkKey", Json(badKey), "SdkKey must be 86"},
        {"InterstitialAdId", Json("0123456789ABCDEF"), "InterstitialAdId \"0123456789ABCDEF\""},
        {"RewardedAdId", Json("0123456789abcde"), "RewardedAdId"},
        {"BannerAdId", Json(12), "BannerAdId is missing"},
        {"BannerAdId", Json(nullptr), "BannerAdId is missing"},
    };
    for (const Case& c : cases) {
        Json file = File();
        file[c.Setting] = c.Value;
        try {
            AdsSettings::Parse(file, "ads.json", From({}));
            // Reached when Parse returns normally, which means the bad value was accepted.
            ADD_FAILURE() << c.Setting << " accepted " << c.Value.dump();
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(std::string::npos, message.find(c.Expected)) << message;
            // Ad unit ids may be quoted in the message, as the InterstitialAdId case expects; the
            // key may not.
            if (c.Value.is_string() && std::string(c.Setting) == "SdkKey") {
                EXPECT_EQ(std::string::npos, message.find(c.Value.get<std::string>())) << message;
            }
        }
    }
    // When the bad key comes from the environment, the message has to name the variable, so that
    // the reader knows which source to correct.
    try {
        AdsSettings::Parse(File(), "ads.json", From({{"MR_ADS_SDK_KEY", "short_secret"}}));
        ADD_FAILURE() << "a short key was accepted";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(std::string::npos, message.find("MR_ADS_SDK_KEY")) << message;
        EXPECT_EQ(std::string::npos, message.find("short_secret")) << message;
    }
}

}  // namespace
}  // namespace mr
