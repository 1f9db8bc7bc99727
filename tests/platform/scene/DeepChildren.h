#pragma once

#include <string>

namespace mr::test {

// Scene-file text of `depth` levels of single children above `leaf`: the nesting-limit cases.
inline std::string DeepChildren(int depth, const std::string& leaf = R"({"name": "Leaf"})") {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += R"({"name": "N", "children": [)";
    }
    text += leaf;
    for (int i = 0; i < depth; ++i) {
        text += "]}";
    }
    return text;
}

}  // namespace mr::test
