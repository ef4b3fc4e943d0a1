/*
 * Keeps shaped runs by direction, so that ShapeAnew runs only for a run not held.
 */
#include "engine/ui/text/FontBackend.h"

namespace Engine {

const std::vector<ShapedGlyph>& FontFace::Shape(const std::u32string& characters, TextDirection direction)
{
    OrderedMap<std::u32string, std::vector<ShapedGlyph>>& shapedRuns = _shapedRuns[static_cast<int>(direction)];
    if (const std::vector<ShapedGlyph>* known = shapedRuns.Find(characters)) {
        return *known;
    }
    if (shapedRuns.Size() >= MAX_SHAPED_RUNS) {
        // Done before adding, so the run about to be returned is not cleared with the others.
        shapedRuns.Clear();
    }
    return shapedRuns.Add(characters, ShapeAnew(characters, direction));
}

} // namespace Engine
