#pragma once

#include <span>

namespace Base::Unicode {

/// A base and the variation selector that picks one of its forms.
struct VariationSequence
{
    char32_t base;
    char32_t selector;
};

/// The variation sequences that Unicode standardises, the emoji's text and emoji presentations among them, in the
/// order of Unicode's lists. The build writes them from those lists.
std::span<const VariationSequence> StandardisedVariationSequences();

} // namespace Base::Unicode
