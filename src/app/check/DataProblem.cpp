#include "app/check/DataProblem.h"

namespace mr {
namespace {

// Takes `prefix` off the front of `rest`; false when it is not there.
bool Consume(std::string_view& rest, std::string_view prefix) {
    if (!rest.starts_with(prefix)) {
        return false;
    }
    rest.remove_prefix(prefix.size());
    return true;
}

// The text before the first ": " of `rest`, which then starts after it; empty when there is
// no ": " or the part would hold a space (then it is a sentence, not a name).
std::string TakeName(std::string_view& rest) {
    size_t end = rest.find(": ");
    if (end == std::string_view::npos || end == 0 || rest.substr(0, end).find(' ') != rest.npos) {
        return "";
    }
    std::string name(rest.substr(0, end));
    rest.remove_prefix(end + 2);
    return name;
}

}  // namespace

std::string DataProblem::Format() const {
    auto part = [](const std::string& s) { return s.empty() ? std::string("-") : s; };
    return part(File) + ": " + part(Object) + ": " + part(Field) + ": " + part(Message);
}

std::string RelativeToData(std::string text, const std::filesystem::path& dataFolder) {
    std::string prefix = dataFolder.lexically_normal().string();
    if (prefix.empty()) {
        return text;
    }
    if (prefix.back() != '/') {
        prefix += '/';
    }
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
        text.erase(at, prefix.size());
    }
    return text;
}

DataProblem ProblemFromError(std::string_view what, const std::filesystem::path& dataFolder) {
    std::string shortened = RelativeToData(std::string(what), dataFolder);
    std::string_view rest = shortened;
    DataProblem problem;
    size_t fileEnd = rest.find(": ");
    if (fileEnd == std::string_view::npos) {
        problem.Message = shortened;
        return problem;
    }
    problem.File = std::string(rest.substr(0, fileEnd));
    rest.remove_prefix(fileEnd + 2);
    if (Consume(rest, "object \"")) {
        size_t end = rest.find("\": ");
        if (end != std::string_view::npos) {
            problem.Object = std::string(rest.substr(0, end));
            rest.remove_prefix(end + 3);
        } else {
            problem.Object = std::string(rest);
            rest = {};
        }
    }
    if (Consume(rest, "field ")) {
        problem.Field = TakeName(rest);
    } else if (!problem.Object.empty()) {
        // A component's own check names its type; anything else is a plain reason.
        std::string_view probe = rest;
        std::string type = TakeName(probe);
        if (!type.empty() && type.find('.') == std::string::npos &&
            type.find('/') == std::string::npos) {
            problem.Field = type;
            rest = probe;
        }
    }
    problem.Message = std::string(rest);
    return problem;
}

}  // namespace mr
