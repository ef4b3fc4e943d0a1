#pragma once

#include "framework/popups/PopupComponents.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Halberd {

class LifetimeModel;

/// Dims the screen behind a popup.
class PopupDefaultUnderlayView final : public BasePopupUnderlayView
{
    DECLARE_TYPE(PopupDefaultUnderlayView, BasePopupUnderlayView);

public:
    void Show() override;
};

class PopupDefaultUnderlayComponent final : public BasePopupUnderlayComponent
{
    DECLARE_TYPE(PopupDefaultUnderlayComponent, BasePopupUnderlayComponent);

    const TypeInfo& PopupComponentViewType() const override { return TypeOf<PopupDefaultUnderlayView>(); }
};

/// Shows a blurred picture of the screen, which takes until the end of the frame. While the game restarts it never
/// shows, and so neither does its popup.
class PopupBlurUnderlayView final : public BasePopupUnderlayView
{
    DECLARE_TYPE(PopupBlurUnderlayView, BasePopupUnderlayView);

public:
    static void Describe(TypeBuilder<PopupBlurUnderlayView>& type);

    void Show() override;

private:
    bool CanBlur();
    void OnBlurReady();

    Handle<LifetimeModel> _lifetimeModel;
    Handle<Image> _image;
};

class PopupBlurUnderlayComponent final : public BasePopupUnderlayComponent
{
    DECLARE_TYPE(PopupBlurUnderlayComponent, BasePopupUnderlayComponent);

    const TypeInfo& PopupComponentViewType() const override { return TypeOf<PopupBlurUnderlayView>(); }
};

} // namespace Halberd
