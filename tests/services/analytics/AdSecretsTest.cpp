/*
 * Plays the default scenes with recognisable ad settings taken from the environment, shows an
 * interstitial and then a rewarded ad, and searches the captured log and the recorded events for
 * those values. The variables, the log capture and the debug level are in place before the world
 * is built, so start-up is covered too. They are undone after the world is gone.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneList.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "services/ads/ADSManager.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

// The ad settings are secrets of the build: through loads, an interstitial and a rewarded ad,
// with the debug log on, neither a log line nor an events line shows the key or an ad unit id.
TEST(AdSecrets, NeverInTheLogNorTheEvents) {
    const std::string key(86, 'Q');
    const char* ids[] = {"1111111111111111", "2222222222222222", "3333333333333333"};
    setenv("MR_ADS_SDK_KEY", key.c_str(), 1);
    setenv("MR_ADS_INTERSTITIAL_AD_ID", ids[0], 1);
    setenv("MR_ADS_REWARDED_AD_ID", ids[1], 1);
    setenv("MR_ADS_BANNER_AD_ID", ids[2], 1);
    LogCapture log;
    Log::SetMinimumLevel(Log::Level::Debug);
    {
        MemoryKeyValueStore store;
        World world({&store, 1});
        world.SetSceneList(SceneList::LoadDefault());
        world.LoadSceneNow(0);
        // 120 frames are about 2 s, which gives the first interstitial time to load.
        for (int i = 0; i < 120; ++i) {
            world.Frame(Frame60);
        }
        ADSManager* manager = ADSManager::Instance();
        ASSERT_NE(nullptr, manager);
        EXPECT_TRUE(manager->ShowInterstitial("Victory"));  // the first level's scene
        // About 4 s more, in which the interstitial has to close before the rewarded ad is asked
        // for.
        for (int i = 0; i < 240; ++i) {
            world.Frame(Frame60);
        }
        EXPECT_TRUE(manager->ShowRewarded("money_multiplier"));
        for (int i = 0; i < 400; ++i) {
            world.Frame(Frame60);
        }
        std::string events;
        for (const auto& record : world.Require<AnalyticsSdks>().Recorder().Records()) {
            events += EventsRecorder::JsonLine(record) + "\n";
        }
        // These two checks show that both ads really ran. Without them the search below would also
        // pass on empty output.
        EXPECT_NE(std::string::npos, events.find("RewardStart"));
        EXPECT_TRUE(log.Contains("InterHidden"));
        for (const std::string& secret :
             {key, std::string(ids[0]), std::string(ids[1]), std::string(ids[2])}) {
            EXPECT_EQ(std::string::npos, events.find(secret)) << secret;
            for (const auto& line : log.Lines()) {
                EXPECT_EQ(std::string::npos, line.Text.find(secret)) << line.Text;
            }
        }
        world.Quit();
    }
    Log::SetMinimumLevel(Log::Level::Info);
    // Environment variables belong to the whole process, so tests that run later in it would
    // otherwise see these values.
    for (const char* name : {"MR_ADS_SDK_KEY", "MR_ADS_INTERSTITIAL_AD_ID", "MR_ADS_REWARDED_AD_ID",
                             "MR_ADS_BANNER_AD_ID"}) {
        unsetenv(name);
    }
}

}  // namespace
}  // namespace mr
