#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "platform/input/InputScript.h"

namespace mr {
namespace {

// Reading a script of a ten-minute run with the pointer state changing every frame.
void BM_InputScriptParse(benchmark::State& state) {
    std::string text = "{\"screen\": [1080, 1920]}\n";
    for (int f = 0; f < 36000; ++f) {
        text += "{\"frame\": " + std::to_string(f) + ", \"x\": " + std::to_string(100 + f % 800) +
                ", \"y\": 400, \"down\": " + (f % 90 < 60 ? "true" : "false") + "}\n";
    }
    for (auto _ : state) {
        std::istringstream in(text);
        benchmark::DoNotOptimize(InputScript::Parse(in, "bench"));
    }
    state.SetItemsProcessed(state.iterations() * 36000);
}
BENCHMARK(BM_InputScriptParse)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mr
