#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/resources/Asset.h"

namespace mr {

// A data asset that cannot be loaded; the message names the file and the field.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads data assets by resource path, once each: the same path gives the same object for the
// whole run. Paths are relative to `data/resources` and never leave it.
class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        static_assert(std::is_base_of_v<Asset, T>);
        const std::filesystem::path file = FileOf(path);
        std::shared_ptr<Asset> asset = Find(file);
        if (!asset) {
            auto created = std::make_shared<T>();
            Read(path, file, *created);
            Keep(file, created);
            asset = created;
        }
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) {
            throw ResourceError("resource \"" + path + "\" is already loaded as another type");
        }
        return typed;
    }

    // Forgets every loaded asset (tests that edit data files).
    static void Clear();

private:
    // `data/resources/<path>.json`; throws ResourceError for a path that would leave it.
    static std::filesystem::path FileOf(const std::string& path);
    // Loaded assets are kept by file, so a test that points the data folder elsewhere never
    // gets an asset read from another folder.
    static std::shared_ptr<Asset> Find(const std::filesystem::path& file);
    // Reads the file into the asset's fields; throws ResourceError.
    static void Read(const std::string& path, const std::filesystem::path& file, Asset& asset);
    static void Keep(const std::filesystem::path& file, std::shared_ptr<Asset> asset);
};

}  // namespace mr
