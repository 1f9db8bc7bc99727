#pragma once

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
        std::shared_ptr<Asset> asset = Find(path);
        if (!asset) {
            auto created = std::make_shared<T>();
            Read(path, *created);
            Keep(path, created);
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
    static std::shared_ptr<Asset> Find(const std::string& path);
    // Reads `data/resources/<path>.json` into the asset's fields; throws ResourceError.
    static void Read(const std::string& path, Asset& asset);
    static void Keep(const std::string& path, std::shared_ptr<Asset> asset);
};

}  // namespace mr
