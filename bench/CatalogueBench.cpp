#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "frame/save/LevelData.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "player/catalogue/MonstersDataBase.h"
#include "player/catalogue/MonstersSaveSystem.h"

namespace mr {
namespace {

// The game's catalogue, loaded once per run as the game does.
std::shared_ptr<MonstersDataBase> GameCatalogue() {
    static std::shared_ptr<MonstersDataBase> catalogue = MonstersDataBase::Load();
    return catalogue;
}

// Filling a catalogue's shelf: one never-run copy of each of the 43 monster templates. The
// game pays it once per run, on the first look-up.
void BM_CatalogueShelf(benchmark::State& state) {
    const std::vector<MonsterData> entries = GameCatalogue()->Data();
    for (auto _ : state) {
        MonstersDataBase catalogue(entries);
        benchmark::DoNotOptimize(catalogue.Data().size());
    }
}
BENCHMARK(BM_CatalogueShelf)->Unit(benchmark::kMicrosecond);

// A record owning every monster, as each gate group and the unlock read it at a level start:
// parsed from its stored text and bound to the catalogue by ID.
void BM_OwnershipLoad(benchmark::State& state) {
    MemoryKeyValueStore store;
    auto level = std::make_shared<LevelData>();
    {
        MonstersSaveSystem record = MonstersSaveSystem::Load(store, GameCatalogue(), level);
        for (const MonsterData& entry : GameCatalogue()->Data()) {
            record.Add(entry.ID());
        }
        record.Save();
    }
    for (auto _ : state) {
        MonstersSaveSystem record = MonstersSaveSystem::Load(store, GameCatalogue(), level);
        benchmark::DoNotOptimize(record.Unlocked().size());
    }
}
BENCHMARK(BM_OwnershipLoad)->Unit(benchmark::kMicrosecond);

// An unlock: the whole record written as one text value.
void BM_OwnershipSave(benchmark::State& state) {
    MemoryKeyValueStore store;
    auto level = std::make_shared<LevelData>();
    MonstersSaveSystem record = MonstersSaveSystem::Load(store, GameCatalogue(), level);
    for (const MonsterData& entry : GameCatalogue()->Data()) {
        record.Add(entry.ID());
    }
    for (auto _ : state) {
        record.Save();
    }
}
BENCHMARK(BM_OwnershipSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mr
