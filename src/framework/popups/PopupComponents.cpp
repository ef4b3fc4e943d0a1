/*
 * Shows, hides and sizes the views that popups share, and registers them with the popup manager on
 * creation. A background view also follows the window of the popup it was last given, refitting
 * itself in late updates.
 */
#include "framework/popups/PopupComponents.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupHandlers.h"
#include "framework/popups/PopupManager.h"

namespace Vantor {

void BasePopupComponentView::Describe(TypeBuilder<BasePopupComponentView>& type)
{
    type.Field("root", &BasePopupComponentView::_root).Required();
}

void BasePopupComponentView::Show()
{
    // Runs before the root is activated, so a subclass can prepare a hidden view before it becomes
    // visible.
    WillShow();
    _root->SetActive(true);
}

void BasePopupComponentView::Hide()
{
    _root->SetActive(false);
}

void BasePopupUnderlayView::OnCreate()
{
    Popup().underlayController->RegisterComponentView(*this);
}

void BasePopupBackgroundView::Show()
{
    Super::Show();
    // Raised within the call, so the background controller passes the popup on before Show
    // returns.
    onShown.Raise(*this);
}

void BasePopupBackgroundView::OnCreate()
{
    Popup().backgroundController->RegisterComponentView(*this);
}

void BasePopupBackgroundView::Follow(const IPopup& popup)
{
    _window = &popup.Root();
    Fit();
}

void BasePopupBackgroundView::OnLateUpdate()
{
    // There is nothing to fit before the first Follow.
    if (_window) {
        Fit();
    }
}

void BasePopupBackgroundView::Fit()
{
    const RectTransform* window = _window->GetComponent<RectTransform>();
    RectTransform* frame = Owner().GetComponent<RectTransform>();
    // If either object lacks a RectTransform, the frame keeps its size.
    if (window == nullptr || frame == nullptr) {
        return;
    }
    // The frame's own scale is its appearing motion's; the window's is its size on this shape of screen.
    const Vector3 scale = _window->transform.LocalScale();
    // A window of 400 by 300 at a local scale of 1.5 gives a frame of 600 by 450.
    const Vector2 size = window->Size() * Vector2(scale.x, scale.y);
    if (frame->SizeDelta() != size) {
        frame->SetSizeDelta(size);
    }
}

void PopupContainer::OnCreate()
{
    Popup().RegisterContainer(*this);
}

} // namespace Vantor
