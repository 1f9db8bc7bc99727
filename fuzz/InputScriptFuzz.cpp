// Input scripts: a bad script is refused with an error naming its line, never a crash.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "FuzzData.h"
#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in{std::string(mr::fuzz::Text(data, size))};
    try {
        auto script = mr::InputScript::Parse(in, "fuzz.jsonl");
        for (int64_t frame = 0; frame < 4; ++frame) {
            script->Read(frame);
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
