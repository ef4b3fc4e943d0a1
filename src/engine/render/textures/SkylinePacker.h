#pragma once

#include "base/math/Vector.h"

#include <optional>
#include <vector>

namespace Engine {

/// Hands out the area of a texture for pictures of any size, each as low as it fits and then as far left. It keeps
/// only the outline of what is taken, seen from above, so a short picture fills the gap beside a tall one.
class SkylinePacker
{
public:
    SkylinePacker() = default;
    explicit SkylinePacker(Vector2Int size);

    /// The bottom-left corner of a free place, or nothing when there is none.
    std::optional<Vector2Int> Reserve(Vector2Int size);

private:
    /// A stretch of the outline: the columns from `left` up to the next stretch are taken up to `top`.
    struct Stretch
    {
        int left = 0;
        int top = 0;
    };

    /// Where a picture as wide as `width` lies when its left edge stands at stretch `first`, or nothing when it
    /// would stick out on the right.
    std::optional<int> BottomAt(int first, int width) const;
    int RightOf(int stretch) const;
    void Raise(int left, int right, int top);

    Vector2Int _size;
    /// Left to right, each with another top than its neighbours.
    std::vector<Stretch> _outline;
};

} // namespace Engine
