#pragma once

#include "framework/popups/PopupComponents.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Halberd {

class CanvasGroupMotionTween2;

/// Fades a popup and its frame in. The frame's own motion is the animator's, on the trigger "<its class>_Appear".
class PopupAnimationComponent final : public View, public IPopupAnimationComponent
{
    DECLARE_TYPE(PopupAnimationComponent, View);

public:
    static void Describe(TypeBuilder<PopupAnimationComponent>& type);

    void MakePopupAppear(IPopup& popup) override;
    void MakeBackgroundAppear(BasePopupComponentView& view) override;
    void Stop() override;

private:
    void OnCreate() override;
    void PlayForwardFinished();

    Handle<Animator> _backgroundAnimator;
    Handle<CanvasGroupMotionTween2> _popupCanvasGroupMotionTween;
    Handle<CanvasGroupMotionTween2> _backgroundsCanvasGroupMotionTween;
    Handle<IPopup> _appearingPopup;
};

} // namespace Halberd
