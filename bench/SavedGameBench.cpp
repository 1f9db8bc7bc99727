#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "frame/save/GameData.h"
#include "frame/save/ProgressService.h"
#include "frame/save/SaveLoadService.h"
#include "frame/save/SavedGameText.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace mr {
namespace {

// The game saves the whole record on every money change while the upgrades panel is up, so
// the text form's cost is paid per coin.
void BM_SavedGameWrite(benchmark::State& state) {
    std::shared_ptr<GameData> game = GameData::CreateNewGameData();
    for (auto _ : state) {
        std::string text = SavedGameText::Write(*game);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SavedGameWrite);

// Read includes building the new-game baseline that damaged members fall back to.
void BM_SavedGameRead(benchmark::State& state) {
    const std::string text = SavedGameText::Write(*GameData::CreateNewGameData());
    for (auto _ : state) {
        SavedGameText::ReadResult read = SavedGameText::Read(text);
        benchmark::DoNotOptimize(read.Data);
    }
}
BENCHMARK(BM_SavedGameRead);

// Save through the service into the in-memory store (the SQLite upsert is measured in
// StoreBench).
void BM_SaveLoadServiceSave(benchmark::State& state) {
    MemoryKeyValueStore store;
    auto progress = std::make_shared<ProgressService>();
    progress->SetGameData(GameData::CreateNewGameData());
    SaveLoadService service(progress, store);
    for (auto _ : state) {
        service.Save();
    }
}
BENCHMARK(BM_SaveLoadServiceSave);

}  // namespace
}  // namespace mr
