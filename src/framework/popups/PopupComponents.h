#pragma once

#include "base/object/Event.h"
#include "framework/core/View.h"

namespace Vantor {

class IPopup;

/// Lies beside a popup and names a view that is to be shown with it. Every popup has one of each of the two kinds.
class BasePopupComponent : public Component
{
    DECLARE_TYPE(BasePopupComponent, Component);

public:
    virtual const TypeInfo& PopupComponentViewType() const = 0;
};

class BasePopupUnderlayComponent : public BasePopupComponent
{
    DECLARE_TYPE(BasePopupUnderlayComponent, BasePopupComponent);
};

class BasePopupBackgroundComponent : public BasePopupComponent
{
    DECLARE_TYPE(BasePopupBackgroundComponent, BasePopupComponent);
};

/// A part of the popup scene that all popups share. It registers with the manager when it is created.
class BasePopupComponentView : public View
{
    DECLARE_TYPE(BasePopupComponentView, View);

public:
    static void Describe(TypeBuilder<BasePopupComponentView>& type);

    virtual void Show();
    virtual void Hide();

    /// The popup appears only after this.
    Event<BasePopupComponentView&> onShown;

protected:
    virtual void WillShow() {}

    Handle<SceneObject> _root;
};

/// The layer that covers the screen behind a popup. A subclass raises `onShown` when it is ready.
class BasePopupUnderlayView : public BasePopupComponentView
{
    DECLARE_TYPE(BasePopupUnderlayView, BasePopupComponentView);

protected:
    void OnCreate() override;
};

/// The frame behind a popup. It takes the size of the popup's window, which a popup may give by the shape of the
/// screen: one frame serves popups of one kind that grow apart on a tablet.
class BasePopupBackgroundView : public BasePopupComponentView
{
    DECLARE_TYPE(BasePopupBackgroundView, BasePopupComponentView);

public:
    void Show() override;

    /// From now on the frame keeps the size of this popup's window, as drawn, also while the screen changes shape.
    void Follow(const IPopup& popup);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Fit();

    Handle<SceneObject> _window;
};

/// Animates a popup and its frame in, and calls the popup's ShowFinished at the end.
class IPopupAnimationComponent
{
public:
    virtual ~IPopupAnimationComponent() = default;

    virtual void MakePopupAppear(IPopup& popup) = 0;
    virtual void MakeBackgroundAppear(BasePopupComponentView& backgroundView) = 0;
    virtual void Stop() = 0;
};

/// Its object becomes the parent of every popup.
class PopupContainer final : public View
{
    DECLARE_TYPE(PopupContainer, View);

    void OnCreate() override;
};

} // namespace Vantor
