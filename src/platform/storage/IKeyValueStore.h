#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace mr {

// The persistent key-value store of the game: ints, floats and strings under string keys.
// Every write is committed before the call returns, so a crash loses no acknowledged write.
// A key holds one value of one type; writing another type replaces it.
class IKeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;

    virtual ~IKeyValueStore() = default;

    virtual void SetInt(const std::string& key, int value) = 0;
    // Throws std::invalid_argument for NaN and infinities: no JSON dump could show them.
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    // The stored value, or `fallback` when the key is missing or holds another type.
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key,
                                  const std::string& fallback = "") const = 0;

    virtual std::optional<Value> Get(const std::string& key) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    // Deleting a missing key does nothing.
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // All keys in byte order of their names.
    virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace mr
