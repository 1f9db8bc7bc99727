#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace mr::test {

// One line of a headless run's trace: `t <frame> key=value ...` (a sample) or
// `e <frame> <event> key=value ...` (an event).
struct TraceEntry {
    int Frame = 0;
    std::string Event;  // empty for a sample
    std::map<std::string, std::string> Keys;

    bool IsSample() const { return Event.empty(); }
    float Number(const std::string& key) const { return std::stof(Keys.at(key)); }
};

// The trace lines of a run's output, in order; every other line is skipped.
inline std::vector<TraceEntry> ReadTrace(const std::string& out) {
    std::vector<TraceEntry> trace;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind;
        TraceEntry entry;
        words >> kind >> entry.Frame;
        if (kind != "t" && kind != "e") {
            continue;
        }
        if (kind == "e") {
            words >> entry.Event;
        }
        // key=value or key="a value" (display names hold spaces; \" and \\ escaped).
        std::string pair;
        while (words >> pair) {
            const size_t eq = pair.find('=');
            std::string value = pair.substr(eq + 1);
            if (!value.empty() && value.front() == '"') {
                std::string quoted = value.substr(1);
                while (!(quoted.size() >= 1 && quoted.back() == '"' &&
                         (quoted.size() < 2 || quoted[quoted.size() - 2] != '\\')) &&
                       words.peek() != EOF) {
                    std::string more;
                    words >> more;
                    quoted += " " + more;
                }
                value.clear();
                for (size_t i = 0; i + 1 < quoted.size(); ++i) {
                    value += quoted[i] == '\\' ? quoted[++i] : quoted[i];
                }
            }
            entry.Keys[pair.substr(0, eq)] = value;
        }
        trace.push_back(std::move(entry));
    }
    return trace;
}

}  // namespace mr::test
