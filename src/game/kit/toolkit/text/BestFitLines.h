#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/layout/Layout.h"

namespace Halberd {

/// Asks its layout group for the height that best fit leaves the text beside it: one line's, as long as the text holds
/// on one line at some size down to its least, and the lines that it takes at its least size once even that line is
/// too short. A long name so takes a second line only where it would otherwise read smaller than its least size, and
/// a row of ordinary names keeps its height. A group short of room never gives the text less: its neighbours give up
/// theirs.
class BestFitLines final : public UIComponent, public LayoutInput
{
    DECLARE_TYPE(BestFitLines, UIComponent);

public:
    static void Describe(TypeBuilder<BestFitLines>& type);

    float LineHeight() const { return _lineHeight; }
    void SetLineHeight(float height) { SetLayoutValue(_lineHeight, height); }

    LayoutSize Measure(Axis axis) override;
    LayoutPriority Priority() const override { return LayoutPriority::ELEMENT; }

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }

private:
    /// In canvas units: the room of one line, which is also the least that it asks for.
    float _lineHeight = 0;
};

} // namespace Halberd
