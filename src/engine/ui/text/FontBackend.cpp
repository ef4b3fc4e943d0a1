#include "engine/ui/text/FontBackend.h"

namespace Engine {
namespace {

/// Some hundred kilobytes at most. Texts that change all the time, such as a clock, bring new runs without end, so the
/// face forgets them all when it holds this many.
constexpr int MAX_SHAPED_RUNS = 2000;

} // namespace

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
