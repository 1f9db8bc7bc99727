/*
 * Does the work behind Resources::Load. FileOf turns the path into a file, Find looks that file up
 * in a process-wide cache, and on a miss Read fills a new asset which Keep then stores. Since Keep
 * runs only after Read succeeds, a file that failed to load is read afresh by the next Load.
 */
#include "platform/resources/Resources.h"

#include <map>
#include <system_error>

#include "platform/resources/DataFolder.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/serialization/JsonFields.h"
#include "platform/serialization/JsonText.h"

namespace mr {
namespace {

std::map<std::string, std::shared_ptr<Asset>>& Cache() {
    static std::map<std::string, std::shared_ptr<Asset>> cache;
    return cache;
}

}  // namespace

void Resources::Clear() {
    // Drops only the cache's references: assets held elsewhere live on, and the next Load of their
    // path makes a second object.
    Cache().clear();
}

std::filesystem::path Resources::FileOf(const std::string& path) {
    try {
        return DataFolder::Resolve("resources", path, ".json");
    } catch (const std::invalid_argument& e) {
        throw ResourceError(e.what());
    }
}

std::shared_ptr<Asset> Resources::Find(const std::filesystem::path& file) {
    auto it = Cache().find(file.string());
    return it == Cache().end() ? nullptr : it->second;
}

void Resources::Keep(const std::filesystem::path& file, std::shared_ptr<Asset> asset) {
    Cache()[file.string()] = std::move(asset);
}

void Resources::Read(const std::string& path, const std::filesystem::path& file, Asset& asset) {
    // With an error code, a check that fails counts as a missing file instead of throwing
    // filesystem_error.
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        throw ResourceError(file.string() + ": no such data asset \"" + path + "\"");
    }
    try {
        Json json = ReadJsonFile(file, "data asset");
        LoadContext context;
        LoadFields(asset, json, context);
    } catch (const LocatedFieldError& e) {
        throw ResourceError(file.string() + ": field " + e.Path + ": " + e.Reason);
    } catch (const FieldError& e) {
        throw ResourceError(file.string() + ": " + e.what());
    } catch (const ResourceError&) {
        // Must be caught before std::exception, its base, or this file's name would be put in
        // front too.
        throw;  // a data asset this one refers to, named by its own file
    } catch (const Json::exception& e) {
        throw ResourceError(file.string() + ": " + PlainJsonReason(e));
    } catch (const std::exception& e) {
        // ReadJsonFile's messages name the file already; an asset's own checks do not.
        std::string what = e.what();
        throw ResourceError(what.starts_with(file.string()) ? what : file.string() + ": " + what);
    }
    asset._resourcePath = path;
}

}  // namespace mr
