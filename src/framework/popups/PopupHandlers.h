#pragma once

#include "framework/popups/PopupComponents.h"

namespace Vantor {

/// One link of the chain that shows a popup: underlay, animation, background, and the popup itself.
class BasePopupHandler : public Object
{
    DECLARE_TYPE(BasePopupHandler, Object);

public:
    void SetNext(Ref<BasePopupHandler> handler) { _nextHandler = std::move(handler); }
    virtual void Process(IPopup& popup) = 0;

    /// Just before the popup goes to the next link.
    Event<> finished;

protected:
    void HandleNext(IPopup& popup);

private:
    Ref<BasePopupHandler> _nextHandler;
};

/// Shows the one view that a popup asks for, and passes the popup on once that view reports that it is shown.
class BasePopupComponentViewController : public BasePopupHandler
{
    DECLARE_TYPE(BasePopupComponentViewController, BasePopupHandler);

public:
    void Process(IPopup& popup) override;

    /// Throws for a second view of one class.
    void RegisterComponentView(BasePopupComponentView& view);

    /// Throws when the popup names no view, or one that is not registered.
    BasePopupComponentView& ViewOf(const IPopup& popup) const;

    /// Also gives up the popup that waits for its view.
    void HideAll();

    /// Forgets the views.
    void Clear();

protected:
    virtual const BasePopupComponent& ComponentOf(const IPopup& popup) const = 0;

private:
    void OnViewShown(BasePopupComponentView& view);

    Handle<IPopup> _processedPopup;
    OrderedMap<const TypeInfo*, Handle<BasePopupComponentView>> _views;
};

class PopupUnderlayController final : public BasePopupComponentViewController
{
    DECLARE_TYPE(PopupUnderlayController, BasePopupComponentViewController);

    const BasePopupComponent& ComponentOf(const IPopup& popup) const override;
};

/// Shows the frame that a popup asks for, at the size of the popup's window.
class PopupBackgroundController final : public BasePopupComponentViewController
{
    DECLARE_TYPE(PopupBackgroundController, BasePopupComponentViewController);

public:
    void Process(IPopup& popup) override;

private:
    const BasePopupComponent& ComponentOf(const IPopup& popup) const override;
};

/// Starts the appear animations, and does not wait for them.
class PopupAnimationController final : public BasePopupHandler
{
    DECLARE_TYPE(PopupAnimationController, BasePopupHandler);

public:
    explicit PopupAnimationController(PopupBackgroundController& backgrounds) : _backgrounds(&backgrounds) {}

    /// A later one replaces an earlier one.
    void RegisterAnimationComponent(IPopupAnimationComponent& component) { _animation = &component; }

    void Process(IPopup& popup) override;
    void Stop();

private:
    Handle<PopupBackgroundController> _backgrounds;
    Handle<IPopupAnimationComponent> _animation;
};

class PopupApearHandler final : public BasePopupHandler
{
    DECLARE_TYPE(PopupApearHandler, BasePopupHandler);

public:
    void Process(IPopup& popup) override;
};

} // namespace Vantor
