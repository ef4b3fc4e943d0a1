#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/layout/LayoutSize.h"

namespace Engine {

/// Where several components of one object ask for a size, the last of these wins.
enum class LayoutPriority
{
    GRAPHIC,
    GROUP,
    ELEMENT
};

/// A component that knows how large its rectangle should be. Heights are asked for once widths are settled.
class LayoutInput
{
public:
    virtual LayoutSize Measure(Axis axis) = 0;
    virtual LayoutPriority Priority() const { return LayoutPriority::GRAPHIC; }

protected:
    ~LayoutInput() = default;
};

/// A component that sizes its own rectangle or places its children.
class LayoutController : public UIComponent
{
    DECLARE_TYPE(LayoutController, UIComponent);

public:
    virtual void Arrange(Axis axis) = 0;

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
};

/// Layout is redone only where something was marked, in the frame's layout phase or when it is asked for, and there
/// only on the rectangles on the way from the outermost group to what changed, and beneath it: a group measures and
/// arranges its other children from what it found before. A long list that grows so costs as much as a short one.
namespace Layout {

/// What the enabled components of the object ask for together. No part is negative.
LayoutSize Measure(const SceneObject& object, Axis axis);

/// Lays out the hierarchy of layout that starts at `root` now, along both axes, as a rebuild does.
void Arrange(const SceneObject& root);

/// The rectangle at the top of the groups that lay `rect` out: the outermost of the groups around it, or itself. It
/// forgets nothing that layout remembers.
RectTransform& OutermostGroupAround(RectTransform& rect);

/// Something has changed that the rectangle's layout, or that of the groups around it, depends on: its components,
/// its size, its children or anything beneath it.
void MarkDirty(RectTransform& rect);

/// What trials measured the rectangle and each around it up to the outermost group to no longer holds, as when a text
/// reads otherwise in other languages and the same in its own: its own layout stands.
void ForgetTrials(RectTransform& rect);

/// Something other than its group moved or resized a rectangle that the group placed. Nothing is laid out for it, but
/// the group's next layout puts the rectangle back where it belongs.
void MarkMoved(RectTransform& rect);

/// Does all outstanding layout now. Within a rebuild it does nothing.
void Flush();
void RebuildNow(RectTransform& rect);
bool IsRebuilding();

/// How many hierarchies have been laid out since the start.
int RebuildCount();

/// How many times layout has measured a rectangle, come to one to arrange it or had a group place it since the start,
/// be it from memory or anew, or where it stands already: the work that a layout does, which stays the same for a list
/// that grows at its end, however long.
int VisitCount();
/// A group has come to a child to place it.
void CountVisit();

} // namespace Layout
} // namespace Engine
