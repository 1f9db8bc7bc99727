// The quick reader of plain JSON against the JSON library: whatever text the quick reader
// takes, the library must take too and build the same tree (the same kinds of number, the
// same values to the bit, members in the same order). What it gives up on is the library's
// alone, so only what it takes is compared.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "FuzzData.h"
#include "platform/serialization/JsonText.h"
#include "platform/serialization/PlainJsonReader.h"

namespace {

bool SameTree(const mr::Json& a, const mr::Json& b) {
    if (a.type() != b.type() || a.size() != b.size()) {
        return false;
    }
    if (a.is_object()) {
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
            if (i.key() != j.key() || !SameTree(*i, *j)) {
                return false;
            }
        }
        return true;
    }
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i) {
            if (!SameTree(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
    if (a.is_number_float()) {
        const double x = a.get<double>();
        const double y = b.get<double>();
        return std::memcmp(&x, &y, sizeof(x)) == 0;
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = mr::fuzz::Text(data, size);
    const std::optional<mr::Json> quick = mr::ReadPlainJson(text, mr::MaxJsonDepth);
    if (!quick) {
        return 0;
    }
    const mr::Json library = mr::Json::parse(text, nullptr, false);
    if (library.is_discarded() || !SameTree(*quick, library)) {
        std::fprintf(stderr, "quick reader and library differ on this text\n");
        std::abort();
    }
    return 0;
}
