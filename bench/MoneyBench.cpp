#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "economy/money/PlayerMoney.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/SqliteKeyValueStore.h"

namespace mr {
namespace {

// A coin picked up: the balance grows, is written to the store at once and the counter hears
// of it. The store write is the whole cost, so both stores are measured.
void AddCoins(benchmark::State& state, IKeyValueStore& store) {
    PlayerMoney money(store);
    int heard = 0;
    Subscription counter = money.ValueChanged().Connect([&heard](int) { ++heard; });
    for (auto _ : state) {
        money.Add(1);
    }
    benchmark::DoNotOptimize(heard);
}

void BM_MoneyAddInMemoryStore(benchmark::State& state) {
    MemoryKeyValueStore store;
    AddCoins(state, store);
}
BENCHMARK(BM_MoneyAddInMemoryStore);

void BM_MoneyAddSqliteStore(benchmark::State& state) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("mr-money-bench-" + std::to_string(getpid()));
    {
        SqliteKeyValueStore store(dir / "store.db");
        AddCoins(state, store);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MoneyAddSqliteStore)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mr
