/*
 * Packs rectangles into rows stacked upwards: a request joins the lowest row of suitable height
 * with width left, or else opens a new row on top.
 */
#include "engine/render/textures/ShelfPacker.h"

#include <algorithm>

namespace Engine {

std::optional<Vector2Int> ShelfPacker::Reserve(Vector2Int size)
{
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& listed) {
        // A shelf 40 high takes heights 21 to 40, so a low picture cannot waste half of it.
        const bool isSnug = size.y <= listed.height && 2 * size.y > listed.height;
        return isSnug && listed.usedWidth + size.x <= _size.x;
    });
    if (shelf == _shelves.end()) {
        const int bottom = _shelves.empty() ? 0 : _shelves.back().bottom + _shelves.back().height;
        if (size.x > _size.x || bottom + size.y > _size.y) {
            return std::nullopt;
        }
        shelf = _shelves.insert(shelf, {bottom, size.y});
    }

    const Vector2Int origin(shelf->usedWidth, shelf->bottom);
    shelf->usedWidth += size.x;
    return origin;
}

} // namespace Engine
