#pragma once

#include "base/object/FunctionRef.h"
#include "engine/ui/text/TextVariant.h"

#include <unordered_map>

namespace Engine {

class RectTransform;
class Text;

/// Lays a hierarchy out as it would stand if some of its texts read otherwise, as in another language, lets the caller
/// look at it, and puts every rectangle back as it was. Nothing hears of it: while it runs, its rectangles lay out over
/// a scratch memory of their own and resize without moving their objects, marking a layout or telling a component, and
/// each text of the trial measures as its variant.
class LayoutTrial
{
public:
    using Variants = std::unordered_map<const Text*, TextVariant>;

    /// What a text measures as in the running trial; null for its own text, and outside a trial.
    static const TextVariant* VariantOf(const Text& text);

    /// Lays out the hierarchy of layout that starts at `root`, and each one nested in it, with the texts measured as
    /// `variants` has them, calls `look`, and undoes it all. A trial does not run inside another.
    static void Run(RectTransform& root, const Variants& variants, FunctionRef<void()> look);
};

} // namespace Engine
