#pragma once

#include "engine/ui/layout/LayoutSize.h"

#include <array>
#include <optional>

namespace Engine {

class RectTransform;

/// What layout found for a rectangle along each axis, which holds until something on or beneath it changes. Each
/// rectangle carries one, and only layout's own files (and their tests) include this header to read or write it.
struct LayoutMemory
{
    std::array<std::optional<LayoutSize>, 2> measured;
    std::array<bool, 2> isArranged = {};
    /// What it found was let go, and so was that of each rectangle around it up to the outermost group, whose groups
    /// heard which child changed: until it is measured or arranged again, letting it go again stops here.
    bool isLetGo = false;
    /// Which of the lists that a group on the rectangle keeps of its children goes with this memory; 0 for none, as
    /// in a trial, which makes the group list them anew.
    unsigned groupList = 0;
    /// Where the rectangle's group last found it among its siblings, which spares the group a search.
    int siblingIndex = -1;
    /// The group of its parent lists it: a change of its place from elsewhere is news to the group.
    bool isListed = false;
};

namespace Layout {

/// The memory that layout reads and writes for the rectangle: its own, or the scratch one of a trial that runs over it.
LayoutMemory& MemoryOf(RectTransform& rect);

} // namespace Layout
} // namespace Engine
