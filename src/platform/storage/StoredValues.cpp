#include "platform/storage/StoredValues.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <variant>

#include "platform/log/Log.h"
#include "platform/storage/IKeyValueStore.h"

namespace mr {
namespace {

std::string Shown(const IKeyValueStore::Value& value) {
    return std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
}

const char* KindOf(const IKeyValueStore::Value& value) {
    return std::holds_alternative<int>(value)     ? "an int"
           : std::holds_alternative<float>(value) ? "a float"
                                                  : "a text";
}

void KeepAside(IKeyValueStore& store, const std::string& key, const IKeyValueStore::Value& value,
               const std::string& why) {
    const std::string aside = key + ".unreadable";
    store.SetString(aside, Shown(value));
    Log::Warning("store key \"{}\" is unreadable ({}); kept under \"{}\", it starts again", key,
                 why, aside);
}

}  // namespace

int ReadOwnedInt(IKeyValueStore& store, const std::string& key, int fallback, int min, int max) {
    std::optional<IKeyValueStore::Value> stored = store.Get(key);
    if (!stored) {
        return fallback;
    }
    if (const int* value = std::get_if<int>(&*stored)) {
        if (*value >= min && *value <= max) {
            return *value;
        }
        KeepAside(store, key, *stored, fmt::format("{} is outside {}..{}", *value, min, max));
    } else {
        KeepAside(store, key, *stored, fmt::format("{}, not an int", KindOf(*stored)));
    }
    store.SetInt(key, fallback);
    return fallback;
}

float ReadOwnedFloat(IKeyValueStore& store, const std::string& key, float fallback) {
    std::optional<IKeyValueStore::Value> stored = store.Get(key);
    if (!stored) {
        return fallback;
    }
    if (const float* value = std::get_if<float>(&*stored)) {
        return *value;  // the store never holds a float that is not finite
    }
    if (const int* value = std::get_if<int>(&*stored)) {
        return static_cast<float>(*value);  // a whole number of seconds is still a time
    }
    KeepAside(store, key, *stored, "a text, not a number");
    store.SetFloat(key, fallback);
    return fallback;
}

bool KeepAsideUnreadableText(IKeyValueStore& store, const std::string& key,
                             const std::function<bool(const std::string&)>& readable) {
    std::optional<IKeyValueStore::Value> stored = store.Get(key);
    if (!stored) {
        return false;
    }
    if (const std::string* text = std::get_if<std::string>(&*stored)) {
        if (readable(*text)) {
            return false;
        }
        KeepAside(store, key, *stored, "not what the game writes there");
    } else {
        KeepAside(store, key, *stored, fmt::format("{}, not a text", KindOf(*stored)));
    }
    store.DeleteKey(key);
    return true;
}

}  // namespace mr
