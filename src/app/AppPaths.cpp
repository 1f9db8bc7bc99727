/*
 * Works out where the store file and the data folder are, from the environment, a flag, a
 * compiled-in path and the executable's place. Nothing is created here, and a search that finds
 * nothing throws an error naming the flag to pass.
 */
#include "app/AppPaths.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace mr {

namespace {

// An environment folder as the XDG rules read it: unset, empty and relative values do not count.
std::filesystem::path AbsoluteEnvPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return {};
    }
    // An empty value makes an empty path, which is not absolute, so this one check covers both
    // cases.
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

bool IsDirectory(const std::filesystem::path& path) {
    // The error_code overload returns false for a missing or unreadable path instead of throwing,
    // so the search can go on to its next candidate.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return path;
    }
    // Without a readable /proc link, argv[0] may be a bare name; its parent is then empty and
    // "data" is sought in the working directory.
    return argv0 != nullptr ? std::filesystem::path(argv0) : std::filesystem::path();
}

}  // namespace

std::filesystem::path DefaultStorePath() {
    std::filesystem::path dataHome = AbsoluteEnvPath("XDG_DATA_HOME");
    if (dataHome.empty()) {
        std::filesystem::path home = AbsoluteEnvPath("HOME");
        if (home.empty()) {
            throw std::runtime_error(
                "no folder for the store: neither XDG_DATA_HOME nor HOME is set to an absolute "
                "path; pass --store FILE");
        }
        dataHome = home / ".local" / "share";
    }
    return dataHome / "monster-runner" / "store.db";
}

std::filesystem::path ResolveDataDir(const std::string& flagValue, const char* argv0) {
    if (!flagValue.empty()) {
        // A given flag is final: a wrong folder throws rather than falling back to the places
        // below.
        if (!IsDirectory(flagValue)) {
            throw std::runtime_error(
                fmt::format("data folder '{}' (from --data) is not a folder", flagValue));
        }
        return flagValue;
    }
    const std::filesystem::path sourceData(MR_SOURCE_DATA_DIR);
    if (IsDirectory(sourceData)) {
        return sourceData;
    }
    std::filesystem::path executable = ExecutablePath(argv0);
    std::filesystem::path besideExecutable = executable.parent_path() / "data";
    // With no executable path the candidate would be plain "data", relative to the working
    // directory, so it is not accepted.
    if (!executable.empty() && IsDirectory(besideExecutable)) {
        return besideExecutable;
    }
    throw std::runtime_error(fmt::format(
        "no data folder found: tried '{}' and '{}'; pass --data DIR", sourceData.string(),
        executable.empty() ? std::string("data/ beside the executable")
                           : besideExecutable.string()));
}

}  // namespace mr
