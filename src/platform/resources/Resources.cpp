#include "platform/resources/Resources.h"

#include <fstream>
#include <map>

#include "platform/resources/DataFolder.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/serialization/JsonFields.h"

namespace mr {
namespace {

std::map<std::string, std::shared_ptr<Asset>>& Cache() {
    static std::map<std::string, std::shared_ptr<Asset>> cache;
    return cache;
}

}  // namespace

void Resources::Clear() {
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
    std::ifstream in(file);
    if (!in) {
        throw ResourceError(file.string() + ": no such data asset \"" + path + "\"");
    }
    try {
        Json json = Json::parse(in);
        LoadContext context;
        LoadFields(asset, json, context);
    } catch (const Json::parse_error& e) {
        throw ResourceError(file.string() + ": " + e.what());
    } catch (const LocatedFieldError& e) {
        throw ResourceError(file.string() + ": field " + e.Path + ": " + e.Reason);
    } catch (const FieldError& e) {
        throw ResourceError(file.string() + ": " + e.what());
    }
    asset._resourcePath = path;
}

}  // namespace mr
