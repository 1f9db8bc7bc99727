#pragma once

#include <map>

#include "platform/storage/IKeyValueStore.h"

namespace mr {

// The key-value store held in memory, for tests: behaves like the SQLite store, minus the file.
class MemoryKeyValueStore final : public IKeyValueStore {
public:
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;

    std::optional<Value> Get(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() const override;

private:
    // std::string compares like memcmp, so the map's order is the byte order Keys() promises.
    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace mr
