#pragma once

#include "base/object/Event.h"
#include "base/types/Type.h"
#include "framework/collections/PriorityQueue.h"

namespace Vantor {

class IPopup;
class PopupAnimationController;
class PopupBackgroundController;
class PopupContainer;
class PopupUnderlayController;

/// Shows the open popups one at a time, by priority. The others wait, hidden. Open one with its class's Open.
class PopupManager final : public Object
{
    DECLARE_TYPE(PopupManager, Object);

public:
    /// The folder of the popups' templates among the built-in resources.
    static constexpr std::string_view POPUP_PATH = "UI/Popups";

    static std::string GetTemplatePath(const TypeInfo& popupType);

    PopupManager();

    /// Creates and queues a popup, shows it if it comes first, and only then gives it its context and initialises it.
    IPopup& Show(const TypeInfo& popupType, FunctionRef<void(IPopup&)> storeContext);

    IPopup& LoadAndInstantiate(const TypeInfo& popupType);
    void RegisterPopup(IPopup& popup);
    void RegisterContainer(PopupContainer& container);

    /// Brings the screen in line with the head of the queue.
    void TryToShowPopup();

    /// Hides the underlays and backgrounds and stops their animation.
    void HideAll();
    void HideExeptCurrent();

    /// Destroys every popup without raising its `closed`.
    void CloseAll();

    /// Forgets the queue and the views, and destroys nothing.
    void Reset();

    Handle<IPopup> CurrentPopup() const { return _currentPopup; }
    bool IsShowingPopup() const { return _currentPopup != nullptr; }

    /// With a popup once its underlay is shown, and with null when none is left.
    Event<IPopup*> currentPopupChanged;

    const Ref<PopupBackgroundController> backgroundController;
    const Ref<PopupUnderlayController> underlayController;
    const Ref<PopupAnimationController> animationController;

private:
    struct HasLowerPriority
    {
        bool operator()(const Handle<IPopup>& a, const Handle<IPopup>& b) const;
    };

    void OnUnderlayFinished();
    void OnPopupClosed(IPopup& popup);
    void ShowNone();

    /// A popup may go with its scene, without having been closed.
    void ForgetDestroyedPopups();

    PriorityQueue<Handle<IPopup>, HasLowerPriority> _popupQueue;
    Handle<PopupContainer> _popupContainer;
    Handle<IPopup> _currentPopup;
};

} // namespace Vantor
