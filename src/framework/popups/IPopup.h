#pragma once

#include "base/object/Event.h"
#include "framework/core/View.h"

namespace Vantor {

/// Of the popups that are open, the one of the highest priority shows; among equals, the oldest.
namespace PopupPriority {

constexpr int VERY_LOW = 90;
constexpr int LOW = 100;
constexpr int MID = 200;
constexpr int HIGH = 300;
constexpr int VERY_HIGH = 400;

} // namespace PopupPriority

/// Marks a popup's class with the name of its template, which is otherwise that of the class.
struct PopupInfo
{
    std::string templateName;
};

/// Implemented by a component beside a popup to say that the back action may close it.
class IClosablePopup
{
public:
    virtual ~IClosablePopup() = default;
};

/// A popup of any class, as its manager sees it. Derive from BasePopup.
class IPopup : public View
{
    DECLARE_TYPE(IPopup, View);

public:
    static void Describe(TypeBuilder<IPopup>& type);

    virtual int Priority() const { return PopupPriority::LOW; }
    virtual bool IsClosable() const;

    /// True from the end of the appear animation until the popup is closed.
    bool IsShowed() const { return _isShowed; }
    bool IsClosing() const { return _isClosing; }

    void Show();
    void ShowFinished();

    /// Also called while the popup waits behind another.
    virtual void Hide();

    /// Hides the popup for good. Its manager then destroys it and shows the next.
    void Close();

    /// The child that is shown and hidden, whose rectangle is the popup's window.
    SceneObject& Root() const { return *_root; }

    Event<IPopup&> showStarted;
    Event<IPopup&> showEnded;
    Event<IPopup&> hideStarted;
    Event<IPopup&> hideEnded;
    Event<IPopup&> closed;

protected:
    /// Once the context is there. The popup may have been shown already.
    virtual void Initialize() {}

    void OnCreate() override;

    /// The child that is shown and hidden.
    Handle<SceneObject> _root;

private:
    friend class PopupManager;

    bool _isShowed = false;
    bool _isClosing = false;
};

} // namespace Vantor
