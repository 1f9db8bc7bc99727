#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/money/PlayerMoney.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/trace/TraceWriter.h"
#include "player/PlayerRig.h"
#include "player/PlayerTracer.h"
#include "player/health/Health.h"

namespace mr {
namespace {

// The rig's runner with its tracer, every trace line kept; health 15 (the small body falls
// back at 10, which it cannot: its back monster is the start form).
struct TracedRig {
    TracedRig() {
        rig.world.Require<TraceWriter>().SetOutput(
            [this](const std::string& line) { lines.push_back(line); });
        rig.runner->SetActive(false);
        rig.runner->AddComponent<PlayerTracer>();
        rig.runner->SetActive(true);
        Frame(1);
    }
    // Frames as the host runs them, a sample line after every tenth.
    void Frame(int count) {
        for (int i = 0; i < count; ++i) {
            rig.Frame();
            rig.world.Require<TraceWriter>().FrameEnded();
        }
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const std::string& line : lines) {
            if (line.rfind("e ", 0) == 0) {
                events.push_back(line.substr(line.find(' ', 2) + 1));
            }
        }
        return events;
    }
    std::string LastSample() const {
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            if (line->rfind("t ", 0) == 0) {
                return *line;
            }
        }
        return "";
    }

    test::PlayerRig rig;
    std::vector<std::string> lines;
};

TEST(PlayerTracer, SamplesMoneyOnceInstalledAndTheBodysHeight) {
    TracedRig s;
    s.Frame(9);
    EXPECT_NE(s.LastSample().find(" money=- body_y=0.000"), std::string::npos) << s.LastSample();
    MemoryKeyValueStore store;
    auto money = std::make_shared<PlayerMoney>(store);
    s.rig.player->Initialize(std::make_shared<Health>(15), money);
    money->Add(7);
    s.Frame(10);
    EXPECT_NE(s.LastSample().find(" health=15 monster=Boy money=7 "), std::string::npos)
        << s.LastSample();
}

TEST(PlayerTracer, ReportsEachNewBodyAndTheDeathOnce) {
    TracedRig s;
    s.rig.player->SetNextEvolution(s.rig.small);
    // The present body again (a gate of its own kind): no change to report.
    s.rig.player->SetNextEvolution(s.rig.small);
    s.rig.player->SetNextEvolution(s.rig.middle);
    s.rig.player->TakeDamage(40);
    // A dead player's health raises its death again on every further hit.
    s.rig.player->TakeDamage(1);
    s.rig.player->TakeDamage(1);
    EXPECT_EQ(s.Events(),
              (std::vector<std::string>{"monster_changed monster=AhrimanSmall",
                                        "monster_changed monster=AhrimanMidle", "death"}));
}

}  // namespace
}  // namespace mr
