#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/layout/Layout.h"

namespace Halberd {

/// Asks its layout group never to set the text beside it narrower than it reads on one line, so that where a row runs
/// short of room its other parts give theirs up: a player's number beside a long name stays whole.
class WholeTextWidth final : public UIComponent, public LayoutInput
{
    DECLARE_TYPE(WholeTextWidth, UIComponent);

public:
    static void Describe(TypeBuilder<WholeTextWidth>& type);

    LayoutSize Measure(Axis axis) override;
    LayoutPriority Priority() const override { return LayoutPriority::ELEMENT; }

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
};

} // namespace Halberd
