#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/money/MoneyPanel.h"
#include "economy/money/PlayerMoney.h"
#include "platform/core/World.h"
#include "platform/serialization/JsonFields.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "player/health/Health.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

// A counter panel over a player whose money starts at 100. The player's object stays inactive:
// the panel only reads the money installed on it. A change of 25 with `_duration` 2.5 makes
// count steps of 0.1 s, several frames each.
struct PanelScene {
    PanelScene() : world(WorldOptions{&store, 1}) {
        store.SetInt("PlayerMoney", 100);
        store.SetInt("LevelMoney", 77);
        SceneObject* runner = world.CreateObject("Runner");
        runner->SetActive(false);
        player = runner->AddComponent<Player>();
        money = std::make_shared<PlayerMoney>(store);
        player->Initialize(std::make_shared<Health>(10), money);

        SceneObject* object = world.CreateObject("MoneyPanel");
        object->SetActive(false);
        object->GetTransform().SetLocalScale(Vec3(2.0f));
        panel = object->AddComponent<MoneyPanel>();
        SceneObject* amount = world.CreateObject("Amount", object);
        amount->AddComponent<RectTransform>();
        label = amount->AddComponent<TextLabel>();
        LoadContext context;
        LoadFields(*panel, Json{{"_duration", 2.5f}, {"_maxScale", 1.5f}}, context);
        // The reference field as a scene file would set it.
        SetPlayer();
        object->SetActive(true);
        world.Frame(Frame60);
    }
    void SetPlayer();

    float Scale() const { return panel->GetTransform().LocalScale().x; }
    // Runs frames for `seconds`, journaling every new label text with the app time.
    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / Frame60));
        for (int i = 0; i < frames; ++i) {
            world.Frame(Frame60);
            maxScale = std::max(maxScale, Scale());
            // A pulse grows from 2 towards 3 and back: count each rise past the middle.
            const bool high = Scale() > 2.5f;
            pulses += high && !atPeak;
            atPeak = high;
            if (shown.empty() || shown.back() != label->Text()) {
                shown.push_back(label->Text());
                shownAt.push_back(world.GetTime().NowPrecise());
            }
        }
    }

    MemoryKeyValueStore store;
    World world;
    Player* player = nullptr;
    std::shared_ptr<PlayerMoney> money;
    MoneyPanel* panel = nullptr;
    TextLabel* label = nullptr;
    std::vector<std::string> shown;
    std::vector<double> shownAt;
    float maxScale = 0.0f;
    int pulses = 0;
    bool atPeak = false;
};

void PanelScene::SetPlayer() {
    struct Resolve final : LoadContext {
        SceneObject* Target;
        explicit Resolve(SceneObject* t) : Target(t) {}
        SceneObject* ResolveObject(const Json&) override { return Target; }
    } context(&player->GetObject());
    LoadFields(*panel, Json{{"_player", "Runner"}}, context);
}

TEST(MoneyPanel, CreationResetsLevelMoneyAndShowsTheBalance) {
    PanelScene s;
    EXPECT_EQ(s.store.GetInt("LevelMoney", -1), 0);
    EXPECT_EQ(s.label->Text(), "100");
    EXPECT_EQ(s.panel->CurrentValue(), 100);
    EXPECT_EQ(s.panel->Sum(), 0);
}

TEST(MoneyPanel, CountsInStepsOfTenWithOnePulseEach) {
    PanelScene s;
    const double changedAt = s.world.GetTime().NowPrecise();
    s.money->Add(25);
    // The first step is shown inside the change notice.
    EXPECT_EQ(s.label->Text(), "110");
    EXPECT_EQ(s.panel->Sum(), 25);
    EXPECT_EQ(s.store.GetInt("LevelMoney", -1), 25);
    s.shown.push_back("110");
    s.shownAt.push_back(changedAt);

    s.Run(1.0f);
    EXPECT_EQ(s.shown, (std::vector<std::string>{"110", "120", "125"}));
    EXPECT_EQ(s.pulses, 3);
    EXPECT_GT(s.maxScale, 2.8f) << "pulses grow to the start scale times _maxScale";
    EXPECT_LE(s.maxScale, 3.0f + 1e-4f);
    EXPECT_FLOAT_EQ(s.Scale(), 2.0f) << "and end at the start scale";
    // Each step lasts _duration / 25 = 0.1 s (frames of 1/60 s round it up).
    for (size_t i = 1; i < s.shownAt.size(); ++i) {
        const double step = s.shownAt[i] - s.shownAt[i - 1];
        EXPECT_GE(step, 0.1 - 1e-6) << i;
        EXPECT_LE(step, 0.1 + 2.0 * Frame60) << i;
    }
    EXPECT_EQ(s.panel->CurrentValue(), 125);
}

TEST(MoneyPanel, SumIsMeasuredAgainstTheValueShownAtTheTime) {
    PanelScene s;
    s.money->Add(25);  // shows 110 at once
    s.money->Add(5);   // balance 130, seen as +20 from the 110 shown
    EXPECT_EQ(s.panel->Sum(), 45);
    EXPECT_EQ(s.store.GetInt("LevelMoney", -1), 45);
    s.Run(1.0f);
    EXPECT_EQ(s.label->Text(), "130");
    ASSERT_TRUE(s.money->TrySpent(30));
    EXPECT_EQ(s.panel->Sum(), 15);
    s.Run(1.0f);
    EXPECT_EQ(s.label->Text(), "100");
}

TEST(MoneyPanel, AChangeToTheShownValueDoesNothingVisible) {
    PanelScene s;
    ASSERT_TRUE(s.money->TrySpent(0));  // raises ValueChanged(100)
    s.Run(0.5f);
    EXPECT_EQ(s.label->Text(), "100");
    EXPECT_EQ(s.pulses, 0);
    EXPECT_FLOAT_EQ(s.maxScale, 2.0f);
    EXPECT_EQ(s.panel->Sum(), 0);
}

TEST(MoneyPanel, ListensOnlyWhileEnabled) {
    PanelScene s;
    s.panel->SetEnabled(false);
    s.money->Add(10);
    s.Run(0.5f);
    EXPECT_EQ(s.label->Text(), "100");
    EXPECT_EQ(s.panel->Sum(), 0);

    s.panel->SetEnabled(true);
    s.money->Add(10);  // counted from the 100 still shown
    EXPECT_EQ(s.panel->Sum(), 20);
    s.Run(0.5f);
    EXPECT_EQ(s.label->Text(), "120");
}

}  // namespace
}  // namespace mr
