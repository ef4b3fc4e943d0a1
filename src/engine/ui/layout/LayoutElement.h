#pragma once

#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Overrides the size that its object asks of a layout group or a fitter. A negative value overrides nothing.
class LayoutElement final : public UIComponent, public LayoutInput
{
    DECLARE_TYPE(LayoutElement, UIComponent);

public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    /// The parent's group neither moves the object nor leaves room for it.
    bool IgnoresLayout() const { return _ignoresLayout; }
    void SetIgnoresLayout(bool ignores) { SetLayoutValue(_ignoresLayout, ignores); }

    void SetMinWidth(float width) { SetLayoutValue(_width.min, width); }
    void SetMinHeight(float height) { SetLayoutValue(_height.min, height); }
    void SetPreferredWidth(float width) { SetLayoutValue(_width.preferred, width); }
    void SetPreferredHeight(float height) { SetLayoutValue(_height.preferred, height); }
    void SetFlexibleWidth(float share) { SetLayoutValue(_width.flexible, share); }
    void SetFlexibleHeight(float share) { SetLayoutValue(_height.flexible, share); }

    float MinWidth() const { return _width.min; }
    float MinHeight() const { return _height.min; }
    float PreferredWidth() const { return _width.preferred; }
    float PreferredHeight() const { return _height.preferred; }
    float FlexibleWidth() const { return _width.flexible; }
    float FlexibleHeight() const { return _height.flexible; }

    LayoutSize Measure(Axis axis) override { return axis == Axis::HORIZONTAL ? _width : _height; }
    LayoutPriority Priority() const override { return LayoutPriority::ELEMENT; }

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }

private:
    LayoutSize _width;
    LayoutSize _height;
    bool _ignoresLayout = false;
};

} // namespace Engine
