#include "platform/resources/DataFolder.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace mr {
namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder = MR_SOURCE_DATA_DIR;
    return folder;
}

}  // namespace

const std::filesystem::path& DataFolder::Get() {
    return Folder();
}

void DataFolder::Set(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

std::filesystem::path DataFolder::Resolve(std::string_view area, std::string_view relative,
                                          std::string_view extension) {
    std::string name(relative);
    auto refuse = [&](const char* why) {
        throw std::invalid_argument("bad " + std::string(area) + " path \"" + name + "\": " + why);
    };
    if (name.empty()) {
        refuse("empty");
    }
    if (name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        refuse("must be relative, with '/' separators");
    }
    // Split by hand: every template, resource and scene file is looked up through here, and
    // taking the name apart as a filesystem path cost more than the cached look-up after it.
    // Same parts as the path's: repeated separators count once, a trailing one leaves an
    // empty last part.
    for (size_t begin = 0;;) {
        const size_t end = name.find('/', begin);
        const std::string_view part =
            std::string_view(name).substr(begin, end == std::string::npos ? end : end - begin);
        if (part == "." || part == ".." || (end == std::string::npos && part.empty())) {
            refuse("must not contain '.' or '..' parts");
        }
        if (end == std::string::npos) {
            break;
        }
        begin = end + 1;
    }
    return Get() / area / (name + std::string(extension));
}

}  // namespace mr
