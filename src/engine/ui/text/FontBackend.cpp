#include "engine/ui/text/FontBackend.h"

namespace Engine {

const std::vector<ShapedGlyph>& FontFace::Shape(const std::u32string& characters)
{
    if (const std::vector<ShapedGlyph>* known = _shapedRuns.Find(characters)) {
        return *known;
    }
    if (_shapedRuns.Size() >= MAX_SHAPED_RUNS) {
        _shapedRuns.Clear();
    }
    return _shapedRuns.Add(characters, ShapeAnew(characters));
}

} // namespace Engine
