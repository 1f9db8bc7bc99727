#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/storage/SqliteKeyValueStore.h"

namespace mr {
namespace {

// A store in a fresh temp folder, removed afterwards with its WAL files.
class TempStore {
public:
    TempStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mr-store-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temp folder from " + pattern);
        }
        _dir = pattern;
        _store.emplace(_dir / "store.db");
    }
    ~TempStore() {
        _store.reset();
        std::filesystem::remove_all(_dir);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    SqliteKeyValueStore& Store() { return *_store; }

private:
    std::filesystem::path _dir;
    std::optional<SqliteKeyValueStore> _store;
};

// About the size of the saved game record the game writes after a level.
std::string SavedGameJson() {
    std::string json = R"({"Level":12,"Money":48210,"Upgrades":{"Speed":3,"Health":5,"Income":2},)";
    json += R"("Monsters":[)";
    for (int i = 0; json.size() < 560; ++i) {
        json += (i ? "," : "") + std::string(R"({"Kind":"Monster)") + std::to_string(i) +
                R"(","Level":4,"Unlocked":true})";
    }
    return json + "]}";
}

void BM_SetIntUpsert(benchmark::State& state) {
    TempStore temp;
    int value = 0;
    for (auto _ : state) {
        temp.Store().SetInt("Money", ++value);
    }
}
BENCHMARK(BM_SetIntUpsert)->Unit(benchmark::kMicrosecond);

void BM_SetStringSavedGame(benchmark::State& state) {
    TempStore temp;
    std::string json = SavedGameJson();
    state.counters["bytes"] = static_cast<double>(json.size());
    // SQLite skips a write that leaves the row's bytes as they were, so each record differs.
    const size_t money = json.find("48210");
    int value = 0;
    for (auto _ : state) {
        std::string digits = std::to_string(10000 + ++value % 90000);
        json.replace(money, digits.size(), digits);
        temp.Store().SetString("SavedGame", json);
    }
}
BENCHMARK(BM_SetStringSavedGame)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
    TempStore temp;
    temp.Store().SetInt("Money", 48210);
    for (auto _ : state) {
        benchmark::DoNotOptimize(temp.Store().GetInt("Money"));
    }
}
BENCHMARK(BM_GetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mr
