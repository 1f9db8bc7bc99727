#include "platform/resources/DataFolder.h"

#include <stdexcept>
#include <string>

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
    for (const auto& part : std::filesystem::path(name)) {
        if (part == ".." || part == "." || part.empty()) {
            refuse("must not contain '.' or '..' parts");
        }
    }
    return Get() / area / (name + std::string(extension));
}

}  // namespace mr
