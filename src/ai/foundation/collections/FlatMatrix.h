#pragma once

#include "base/Error.h"
#include "base/containers/Lists.h"

#include <cstdint>
#include <vector>

namespace Quillon {

/// A grid over one row-major list. Only the flat index is checked, so an x beyond the width reads the next row.
template <class T>
class FlatMatrix
{
public:
    FlatMatrix() = default;

    FlatMatrix(int width, int height, const T& value = T()) : _width(width), _height(height)
    {
        if (width < 0 || height < 0) {
            throw ArgumentError("A grid cannot have a negative size.");
        }
        _data.assign(static_cast<size_t>(width) * static_cast<size_t>(height), value);
    }

    /// Takes the list whatever its length.
    FlatMatrix(int width, int height, std::vector<T> data) : _data(std::move(data)), _width(width), _height(height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<T>& Data() const { return _data; }

    std::int64_t ComputeId(int x, int y) const { return x + std::int64_t{y} * _width; }

    bool Contains(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }

    T Get(int x, int y, const T& errorValue = T()) const
    {
        const std::int64_t id = ComputeId(x, y);
        return HasIndex(_data, id) ? _data[id] : errorValue;
    }

    /// Throws IndexError outside the list, and so does Set.
    T& At(int x, int y) { return Base::At(_data, ComputeId(x, y)); }
    const T& At(int x, int y) const { return Base::At(_data, ComputeId(x, y)); }
    void Set(int x, int y, T value) { At(x, y) = std::move(value); }

private:
    std::vector<T> _data;
    int _width = 0;
    int _height = 0;
};

} // namespace Quillon
