/*
 * Wraps one stored preference in an object that keeps its value in memory. The first Get reads the
 * store through GetValue, and later calls return the kept copy. Set replaces the copy and writes
 * it through SetValue, unless a known value stays the same. The type T picks the store's string,
 * float or int calls at compile time.
 */
#pragma once

#include "engine/device/Preferences.h"

namespace Halberd {

/// One preference, read at most once and written only when it changes. It misses what others write under its name.
template <class T>
class CachedPlayerPref
{
public:
    CachedPlayerPref(std::string name, T defaultValue) : _name(std::move(name)), _value(std::move(defaultValue)) {}

    const T& Get()
    {
        if (!_isUpToDate) {
            _isUpToDate = true;
            _value = GetValue();
        }
        return _value;
    }

    void Set(T value)
    {
        // Equality counts only once the value is known. Before that, _value is merely the default,
        // so setting the default must still write it.
        if (_isUpToDate && value == _value) {
            return;
        }
        _isUpToDate = true;
        _value = std::move(value);
        SetValue();
    }

    operator const T&() { return Get(); }

private:
    T GetValue() const
    {
        const Preferences& preferences = Global<Preferences>();
        if constexpr (std::is_same_v<T, std::string>) {
            // At this point _value still holds the constructor's default, which serves as the
            // fallback.
            return preferences.GetString(_name, _value);
        } else if constexpr (std::is_same_v<T, float>) {
            return preferences.GetFloat(_name, _value);
        } else if constexpr (std::is_same_v<T, bool>) {
            // A bool is stored as an int: 1 reads as true, any other number as false.
            return preferences.GetInt(_name, _value) == 1;
        } else {
            return preferences.GetInt(_name, _value);
        }
    }

    void SetValue() const
    {
        Preferences& preferences = Global<Preferences>();
        if constexpr (std::is_same_v<T, std::string>) {
            preferences.SetString(_name, _value);
        } else if constexpr (std::is_same_v<T, float>) {
            preferences.SetFloat(_name, _value);
        } else {
            preferences.SetInt(_name, _value);
        }
    }

    std::string _name;

    /// The default, until it is up to date.
    T _value;
    bool _isUpToDate = false;
};

using CachedPlayerPrefBool = CachedPlayerPref<bool>;
using CachedPlayerPrefFloat = CachedPlayerPref<float>;
using CachedPlayerPrefInt = CachedPlayerPref<int>;
using CachedPlayerPrefString = CachedPlayerPref<std::string>;

} // namespace Halberd
