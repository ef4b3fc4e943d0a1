/*
 * Carries a popup through a chain of handlers that ends in showing it. Each Process does its
 * link's work, and HandleNext passes the popup on if it is still the current one. The view
 * controllers suspend the chain: they show the view that the popup's component names and go on
 * when its onShown arrives, within the same call or later.
 */
#include "framework/popups/PopupHandlers.h"

#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"

#include <fmt/format.h>

namespace Vantor {

void BasePopupHandler::HandleNext(IPopup& popup)
{
    finished.Raise();

    // A listener may have closed the popup, or put another in front of it.
    if (_nextHandler && IPopup::Popup().CurrentPopup() == &popup) {
        _nextHandler->Process(popup);
    }
}

void BasePopupComponentViewController::Process(IPopup& popup)
{
    // Looked up before anything is hidden, so a popup without a registered view throws and leaves
    // the present views alone.
    BasePopupComponentView& view = ViewOf(popup);
    HideAll();
    // Set after HideAll, which clears it, and before Show, since a view may raise onShown inside
    // that call and OnViewShown would otherwise hide it.
    _processedPopup = &popup;
    view.Show();
}

void BasePopupComponentViewController::RegisterComponentView(BasePopupComponentView& view)
{
    // An entry whose handle is empty counts as free, and Set below then replaces it.
    if (_views.GetOr(&view.GetType(), nullptr)) {
        throw ArgumentError(fmt::format("A {} is registered already", view.TypeName()));
    }
    _views.Set(&view.GetType(), &view);
    // Clear leaves subscriptions in place, so a view that registers again is unsubscribed first;
    // otherwise one onShown would pass the popup on twice.
    view.onShown.RemoveAll(this);
    view.onShown.Add({this, &BasePopupComponentViewController::OnViewShown});
}

BasePopupComponentView& BasePopupComponentViewController::ViewOf(const IPopup& popup) const
{
    const TypeInfo& viewType = ComponentOf(popup).PopupComponentViewType();
    const Handle<BasePopupComponentView> view = _views.GetOr(&viewType, nullptr);
    if (!view) {
        throw KeyNotFoundError(fmt::format("{} needs a {}, and none is registered", popup.TypeName(), viewType.Name()));
    }
    return *view;
}

void BasePopupComponentViewController::HideAll()
{
    _processedPopup.Reset();
    for (const Handle<BasePopupComponentView>& view : _views.Values()) {
        if (view) {
            view->Hide();
        }
    }
}

void BasePopupComponentViewController::Clear()
{
    // A forgotten view that still raises onShown finds no popup waiting and is merely hidden.
    _processedPopup.Reset();
    _views.Clear();
}

void BasePopupComponentViewController::OnViewShown(BasePopupComponentView& view)
{
    // A view that takes a frame to get ready may find that nobody wants it any more.
    if (_processedPopup && &ViewOf(*_processedPopup) == &view) {
        HandleNext(*_processedPopup);
    } else {
        view.Hide();
    }
}

const BasePopupComponent& PopupUnderlayController::ComponentOf(const IPopup& popup) const
{
    return popup.Owner().RequireComponent<BasePopupUnderlayComponent>();
}

void PopupBackgroundController::Process(IPopup& popup)
{
    // Every view that registers here is a frame.
    static_cast<BasePopupBackgroundView&>(ViewOf(popup)).Follow(popup);
    // Follow has sized the frame by now, so it is right when the view becomes visible.
    Super::Process(popup);
}

const BasePopupComponent& PopupBackgroundController::ComponentOf(const IPopup& popup) const
{
    return popup.Owner().RequireComponent<BasePopupBackgroundComponent>();
}

void PopupAnimationController::Process(IPopup& popup)
{
    // Without a registered component the popup goes on unanimated.
    if (const Ref<IPopupAnimationComponent> animation = _animation.Lock()) {
        animation->MakePopupAppear(popup);
        // The background's own link comes after this one, so its view is looked up here, before it
        // is shown.
        animation->MakeBackgroundAppear(_backgrounds->ViewOf(popup));
    }
    HandleNext(popup);
}

void PopupAnimationController::Stop()
{
    if (_animation) {
        _animation->Stop();
    }
}

void PopupApearHandler::Process(IPopup& popup)
{
    // The chain ends here: HandleNext is not called, so this link never raises finished.
    popup.Show();
}

} // namespace Vantor
