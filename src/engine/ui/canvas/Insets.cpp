/*
 * Reads insets from JSON and writes them in the four-number form: [10, 4] is read as left 10, top
 * 4, right 10, bottom 4 and written as [10, 4, 10, 4].
 */
#include "engine/ui/canvas/Insets.h"

#include "base/types/MathCodecs.h"

namespace Base {

Engine::Insets ValueCodec<Engine::Insets>::Read(const Json& json)
{
    if (json.IsArray() && json.AsArray().size() == 2) {
        const Vector2 pair = ValueCodec<Vector2>::Read(json);
        return {pair.x, pair.y, pair.x, pair.y};
    }
    const Vector4 sides = ValueCodec<Vector4>::Read(json);
    return {sides.x, sides.y, sides.z, sides.w};
}

Json ValueCodec<Engine::Insets>::Write(const Engine::Insets& insets)
{
    return Json::Array{insets.left, insets.top, insets.right, insets.bottom};
}

} // namespace Base
