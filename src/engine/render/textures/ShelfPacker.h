#pragma once

#include "base/math/Vector.h"

#include <optional>
#include <vector>

namespace Engine {

/// Hands out the area of a texture in rows, each for pictures of about one height.
class ShelfPacker
{
public:
    ShelfPacker() = default;
    explicit ShelfPacker(Vector2Int size) : _size(size) {}

    /// The bottom-left corner of a free place, or nothing when there is none.
    std::optional<Vector2Int> Reserve(Vector2Int size);

private:
    struct Shelf
    {
        int bottom = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Vector2Int _size;
    std::vector<Shelf> _shelves;
};

} // namespace Engine
