#pragma once

#include "engine/ui/canvas/Axis.h"
#include "engine/ui/layout/LayoutSize.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine {

class RectTransform;
class SceneObject;

/// What a trial in one language measured a rectangle to along an axis, and along the vertical axis at which width.
struct TriedSize
{
    int reading = 0;
    Axis axis = Axis::HORIZONTAL;
    float width = 0;
    LayoutSize size;
};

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
    /// What trials of each reading measured the rectangle to, kept beside what it measured itself and let go with it,
    /// for it depends on the same: a long list's rows that nothing has changed in are not measured again in a trial.
    std::vector<TriedSize> tried;
    /// In a trial's scratch memory: the rectangle's own, which keeps what the trial measures.
    LayoutMemory* own = nullptr;
};

namespace Layout {

/// The memory that layout reads and writes for the rectangle: its own, or the scratch one of a trial that runs over it.
LayoutMemory& MemoryOf(RectTransform& rect);

/// In a running trial that reads each text in a language: what an earlier trial of the same reading measured the
/// rectangle to, along the vertical axis at the width that it has now, while its own memory holds; null otherwise.
const LayoutSize* TriedSizeOf(RectTransform& rect, Axis axis);
/// Keeps what the running trial measured the rectangle to, where trials of its reading may take it up.
void KeepTriedSize(RectTransform& rect, Axis axis, const LayoutSize& size);
/// In a running trial: whether it may leave the object as it stands, for no text that it looks at lies beneath it and
/// what it measures to there is known. Its rectangle is still placed by its group.
bool IsLeftOutOfTrial(const SceneObject& object);

} // namespace Layout
} // namespace Engine
