/*
 * Pairs four empty background views with four components that name them. A component's only own
 * code is PopupComponentViewType, which returns the TypeInfo of the view of its size, and that is
 * the whole link between the two: neither holds the other. Views and components add no state to
 * their bases, so the frames differ here by type alone.
 */
#pragma once

#include "framework/popups/PopupComponents.h"

namespace Halberd {

// The four frames of the popup scene, each with the component by which a popup asks for it.

class PopupBigBackgroundView final : public BasePopupBackgroundView
{
    DECLARE_TYPE(PopupBigBackgroundView, BasePopupBackgroundView);
};

class PopupBigBackgroundComponent final : public BasePopupBackgroundComponent
{
    DECLARE_TYPE(PopupBigBackgroundComponent, BasePopupBackgroundComponent);

    // The return type is the same for each size, so an override that names another size's view
    // still compiles. Check this pair by eye when adding a frame.
    const TypeInfo& PopupComponentViewType() const override { return TypeOf<PopupBigBackgroundView>(); }
};

class PopupMediumBackgroundView final : public BasePopupBackgroundView
{
    DECLARE_TYPE(PopupMediumBackgroundView, BasePopupBackgroundView);
};

class PopupMediumBackgroundComponent final : public BasePopupBackgroundComponent
{
    DECLARE_TYPE(PopupMediumBackgroundComponent, BasePopupBackgroundComponent);

    const TypeInfo& PopupComponentViewType() const override { return TypeOf<PopupMediumBackgroundView>(); }
};

class PopupPortraitBackgroundView final : public BasePopupBackgroundView
{
    DECLARE_TYPE(PopupPortraitBackgroundView, BasePopupBackgroundView);
};

class PopupPortraitBackgroundComponent final : public BasePopupBackgroundComponent
{
    DECLARE_TYPE(PopupPortraitBackgroundComponent, BasePopupBackgroundComponent);

    const TypeInfo& PopupComponentViewType() const override { return TypeOf<PopupPortraitBackgroundView>(); }
};

class PopupSmallBackgroundView final : public BasePopupBackgroundView
{
    DECLARE_TYPE(PopupSmallBackgroundView, BasePopupBackgroundView);
};

class PopupSmallBackgroundComponent final : public BasePopupBackgroundComponent
{
    DECLARE_TYPE(PopupSmallBackgroundComponent, BasePopupBackgroundComponent);

    const TypeInfo& PopupComponentViewType() const override { return TypeOf<PopupSmallBackgroundView>(); }
};

} // namespace Halberd
