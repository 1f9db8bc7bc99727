#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/resources/DataFolder.h"
#include "platform/serialization/JsonText.h"

namespace mr {
namespace {

// Every .json file the game ships, read into memory once.
const std::vector<std::string>& DataTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder::Get())) {
            if (entry.path().extension() == ".json") {
                std::ifstream in(entry.path(), std::ios::binary);
                std::stringstream text;
                text << in.rdbuf();
                all.push_back(text.str());
            }
        }
        return all;
    }();
    return texts;
}

void Count(benchmark::State& state) {
    size_t bytes = 0;
    for (const std::string& text : DataTexts()) {
        bytes += text.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// All data files through the game's reader (the quick plain-JSON reader, the library behind it).
void BM_ParseDataFiles(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : DataTexts()) {
            benchmark::DoNotOptimize(ParseJsonText(text));
        }
    }
    Count(state);
}
BENCHMARK(BM_ParseDataFiles)->Unit(benchmark::kMillisecond);

// The same files through the JSON library's own parser, for comparison.
void BM_ParseDataFilesWithTheLibrary(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : DataTexts()) {
            benchmark::DoNotOptimize(Json::parse(text));
        }
    }
    Count(state);
}
BENCHMARK(BM_ParseDataFilesWithTheLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mr
