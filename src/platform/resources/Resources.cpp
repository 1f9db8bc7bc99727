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

std::shared_ptr<Asset> Resources::Find(const std::string& path) {
    auto it = Cache().find(path);
    return it == Cache().end() ? nullptr : it->second;
}

void Resources::Keep(const std::string& path, std::shared_ptr<Asset> asset) {
    Cache()[path] = std::move(asset);
}

void Resources::Read(const std::string& path, Asset& asset) {
    std::filesystem::path file;
    try {
        file = DataFolder::Resolve("resources", path, ".json");
    } catch (const std::invalid_argument& e) {
        throw ResourceError(e.what());
    }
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
