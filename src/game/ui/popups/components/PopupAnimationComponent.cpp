/*
 * Fades a popup and its background in with two separate tweens and tells the popup when its own
 * fade is over. The component registers with the popup's animation controller on creation and is
 * then driven through MakePopupAppear, MakeBackgroundAppear and Stop. Only the popup's tween has a
 * finish callback, so the end of the background's fade is not reported.
 */
#include "game/ui/popups/components/PopupAnimationComponent.h"

#include "engine/animation/animator/Animator.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupHandlers.h"
#include "framework/popups/PopupManager.h"
#include "game/kit/motion/tweens/ColorTweens.h"

namespace Halberd {

namespace {

/// From nothing, even if the tween was half way through fading something else.
void FadeIn(CanvasGroupMotionTween2& tween, SceneObject& object)
{
    // Each call points the tween at the new object's CanvasGroup, adding one if the object has
    // none.
    tween.target = &object.GetOrAddComponent<CanvasGroup>();
    tween.ResetClip(true);
    tween.PlayForward();
}

} // namespace

void PopupAnimationComponent::Describe(TypeBuilder<PopupAnimationComponent>& type)
{
    type.Field("backgroundAnimator", &Self::_backgroundAnimator).Required();
    type.Field("popupCanvasGroupMotionTween", &Self::_popupCanvasGroupMotionTween).Required();
    type.Field("backgroundsCanvasGroupMotionTween", &Self::_backgroundsCanvasGroupMotionTween).Required();
}

void PopupAnimationComponent::OnCreate()
{
    Popup().animationController->RegisterAnimationComponent(*this);
    _popupCanvasGroupMotionTween->AddCallback(MotionCallBackType::FINISH_FORWARD, {this, &Self::PlayForwardFinished});
}

void PopupAnimationComponent::MakePopupAppear(IPopup& popup)
{
    _appearingPopup = &popup;
    FadeIn(*_popupCanvasGroupMotionTween, popup.Owner());
}

void PopupAnimationComponent::MakeBackgroundAppear(BasePopupComponentView& view)
{
    // A view whose type name is PopupBlurUnderlayView fires PopupBlurUnderlayView_Appear, so
    // renaming a view class means renaming its trigger in the animator too.
    _backgroundAnimator->SetTrigger(fmt::format("{}_Appear", view.TypeName()));
    FadeIn(*_backgroundsCanvasGroupMotionTween, view.Owner());
}

void PopupAnimationComponent::Stop()
{
    _popupCanvasGroupMotionTween->Skip();
    _backgroundsCanvasGroupMotionTween->Skip();
}

void PopupAnimationComponent::PlayForwardFinished()
{
    // The handle is emptied before ShowFinished runs, so a second finish reports nothing, and a
    // popup set during that call is not wiped out.
    if (const Handle<IPopup> popup = std::exchange(_appearingPopup, nullptr)) {
        popup->ShowFinished();
    }
}

} // namespace Halberd
