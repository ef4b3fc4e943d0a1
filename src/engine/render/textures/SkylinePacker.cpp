/*
 * Places rectangles by keeping only the upper outline of the taken area, as stretches ordered from
 * left to right that together span the full width. Reserve tries the left end of each stretch
 * through BottomAt, picks the lowest place, and has Raise lift the outline over it. Space enclosed
 * beneath the outline is not found again.
 */
#include "engine/render/textures/SkylinePacker.h"

#include "base/containers/Lists.h"

#include <algorithm>

namespace Engine {

SkylinePacker::SkylinePacker(Vector2Int size) : _size(size), _outline{{.left = 0, .top = 0}} {}

std::optional<Vector2Int> SkylinePacker::Reserve(Vector2Int size)
{
    if (size.x <= 0 || size.y <= 0 || size.x > _size.x) {
        return std::nullopt;
    }
    std::optional<Vector2Int> best;
    // A default-constructed packer has no stretches, so this loop does not run and nothing is
    // handed out.
    for (int stretch = 0; stretch < Count(_outline); ++stretch) {
        const std::optional<int> bottom = BottomAt(stretch, size.x);
        if (!bottom) {
            // Later stretches start further right, so they would stick out too.
            break;
        }
        const bool fits = *bottom + size.y <= _size.y;
        // The strict comparison keeps the leftmost of equally low places.
        if (fits && (!best || *bottom < best->y)) {
            best = Vector2Int(_outline[stretch].left, *bottom);
        }
    }
    if (best) {
        Raise(best->x, best->x + size.x, best->y + size.y);
    }
    return best;
}

std::optional<int> SkylinePacker::BottomAt(int first, int width) const
{
    const int right = _outline[first].left + width;
    if (right > _size.x) {
        return std::nullopt;
    }
    int bottom = 0;
    for (int stretch = first; stretch < Count(_outline) && _outline[stretch].left < right; ++stretch) {
        // The picture rests on the highest stretch it spans; lower ones leave a gap beneath it.
        bottom = std::max(bottom, _outline[stretch].top);
    }
    return bottom;
}

int SkylinePacker::RightOf(int stretch) const
{
    return stretch + 1 < Count(_outline) ? _outline[stretch + 1].left : _size.x;
}

/// The columns from `left` up to `right` become one stretch at `top`; what was beyond `right` under the old outline
/// keeps its own top.
void SkylinePacker::Raise(int left, int right, int top)
{
    std::vector<Stretch> raised;
    // One old stretch can be cut into three, which adds two at most.
    raised.reserve(_outline.size() + 2);
    for (int stretch = 0; stretch < Count(_outline); ++stretch) {
        const Stretch& old = _outline[stretch];
        const int oldRight = RightOf(stretch);
        if (old.left < left) {
            raised.push_back(old);
        }
        if (old.left <= left && left < oldRight) {
            raised.push_back({left, top});
        }
        if (old.left >= right) {
            raised.push_back(old);
        } else if (right < oldRight) {
            // In a width of 10, raising columns 0 to 4 to 3 turns {0,0} into {0,3} and {4,0}.
            raised.push_back({right, old.top});
        }
    }
    // Neighbours at one height become one stretch, so the outline stays as short as the picture allows.
    _outline.clear();
    for (const Stretch& stretch : raised) {
        if (_outline.empty() || _outline.back().top != stretch.top) {
            _outline.push_back(stretch);
        }
    }
}

} // namespace Engine
