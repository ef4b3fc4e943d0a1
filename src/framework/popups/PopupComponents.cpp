#include "framework/popups/PopupComponents.h"

#include "framework/popups/PopupHandlers.h"
#include "framework/popups/PopupManager.h"

namespace Vantor {

void BasePopupComponentView::Describe(TypeBuilder<BasePopupComponentView>& type)
{
    type.Field("root", &BasePopupComponentView::_root).Required();
}

void BasePopupComponentView::Show()
{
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
    onShown.Raise(*this);
}

void BasePopupBackgroundView::OnCreate()
{
    Popup().backgroundController->RegisterComponentView(*this);
}

void PopupContainer::OnCreate()
{
    Popup().RegisterContainer(*this);
}

} // namespace Vantor
