#include "platform/storage/MemoryKeyValueStore.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace mr {

void MemoryKeyValueStore::SetInt(const std::string& key, int value) {
    _values[key] = value;
}

void MemoryKeyValueStore::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument(fmt::format(
            "key-value store: cannot store the non-finite float {} under '{}'", value, key));
    }
    _values[key] = value;
}

void MemoryKeyValueStore::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
}

int MemoryKeyValueStore::GetInt(const std::string& key, int fallback) const {
    auto it = _values.find(key);
    const int* stored = it != _values.end() ? std::get_if<int>(&it->second) : nullptr;
    return stored ? *stored : fallback;
}

float MemoryKeyValueStore::GetFloat(const std::string& key, float fallback) const {
    auto it = _values.find(key);
    const float* stored = it != _values.end() ? std::get_if<float>(&it->second) : nullptr;
    return stored ? *stored : fallback;
}

std::string MemoryKeyValueStore::GetString(const std::string& key,
                                           const std::string& fallback) const {
    auto it = _values.find(key);
    const std::string* stored =
        it != _values.end() ? std::get_if<std::string>(&it->second) : nullptr;
    return stored ? *stored : fallback;
}

std::optional<IKeyValueStore::Value> MemoryKeyValueStore::Get(const std::string& key) const {
    auto it = _values.find(key);
    if (it == _values.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool MemoryKeyValueStore::HasKey(const std::string& key) const {
    return _values.contains(key);
}

void MemoryKeyValueStore::DeleteKey(const std::string& key) {
    _values.erase(key);
}

void MemoryKeyValueStore::DeleteAll() {
    _values.clear();
}

std::vector<std::string> MemoryKeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& entry : _values) {
        keys.push_back(entry.first);
    }
    return keys;
}

}  // namespace mr
