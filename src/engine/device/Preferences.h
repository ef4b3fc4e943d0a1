#pragma once

#include "base/containers/OrderedMap.h"
#include "base/object/Global.h"

#include <filesystem>
#include <string>
#include <variant>

namespace Engine {

/// The device's small store of settings, as Global<Preferences>(). A key holds one whole number, float or text, and
/// asking for another kind gives the fallback. Changes reach the disk with Save, and when the store is destroyed.
class Preferences
{
public:
    using Value = std::variant<int, float, std::string>;

    /// Keeps everything in memory.
    Preferences() = default;

    /// Reads the file if it exists. A damaged one is set aside, with a warning, and the store starts empty.
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences();

    bool HasKey(std::string_view key) const { return _values.Contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Whenever the process stops, the file holds all of the old values or all of the new. A failure is logged, and the
    /// next save tries again.
    void Save();

private:
    void Set(std::string_view key, Value value);
    void SetFileAside(std::string_view reason);

    std::filesystem::path _file;
    OrderedMap<std::string, Value> _values;
    bool _hasChanges = false;
};

} // namespace Engine
