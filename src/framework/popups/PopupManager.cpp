/*
 * Creates popups from templates and keeps one of them on screen. A new popup joins a priority
 * queue; TryToShowPopup then compares the head of the queue with the current popup, hides the
 * others and, if the head is new, sends it into a chain of handlers: underlay, animation,
 * background, appearance. When a popup closes, OnPopupClosed removes and destroys it and repeats
 * the comparison, which brings up the next. Destroyed popups are purged before one is added or the
 * head is read, because the ordering dereferences its handles.
 */
#include "framework/popups/PopupManager.h"

#include "base/log/Console.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupHandlers.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

/// One template may carry the popups of several classes.
IPopup* FindPopup(const SceneObject& object, const TypeInfo& popupType)
{
    for (IPopup* popup : object.GetComponents<IPopup>()) {
        if (popup->GetType().IsA(popupType)) {
            return popup;
        }
    }
    return nullptr;
}

} // namespace

std::string PopupManager::GetTemplatePath(const TypeInfo& popupType)
{
    // The mark is optional. A class RatePopup without one loads "UI/Popups/RatePopup"; a
    // templateName of "Rate" would make that "UI/Popups/Rate".
    const auto* info = popupType.FindMark<PopupInfo>();
    return fmt::format("{}/{}", POPUP_PATH, info ? info->templateName : popupType.Name());
}

PopupManager::PopupManager()
    : backgroundController(New<PopupBackgroundController>()),
      underlayController(New<PopupUnderlayController>()),
      animationController(New<PopupAnimationController>(*backgroundController))
{
    // The underlay comes first in the chain, so TryToShowPopup has to start there. The animation
    // controller takes the background controller by reference, and members are built in the order
    // of their declaration, so the header must keep the background controller ahead of it.
    underlayController->finished.Add({this, &PopupManager::OnUnderlayFinished});
    underlayController->SetNext(animationController);
    animationController->SetNext(backgroundController);
    backgroundController->SetNext(New<PopupApearHandler>());
}

IPopup& PopupManager::Show(const TypeInfo& popupType, FunctionRef<void(IPopup&)> storeContext)
{
    IPopup& popup = LoadAndInstantiate(popupType);
    RegisterPopup(popup);
    TryToShowPopup();
    storeContext(popup);
    popup.Initialize();
    return popup;
}

IPopup& PopupManager::LoadAndInstantiate(const TypeInfo& popupType)
{
    const std::string path = GetTemplatePath(popupType);
    const Ref<Template> source = Resources::Require<Template>(path);
    // Checked on the template itself, so that a wrong one throws before anything has been added to
    // the scene.
    if (!FindPopup(source->Root(), popupType)) {
        throw FileError(fmt::format("The template '{}' has no {} on its root", path, popupType.Name()));
    }
    // A missing container is only logged: the popup is then created without a parent.
    if (!_popupContainer) {
        Console::Error("Couldn't instantiate to PopupContainer. PopupContainer is not registered");
    }

    SceneObject& object = Instantiate(*source, _popupContainer ? &_popupContainer->Owner() : nullptr);
    RectTransform::Of(object).SetOffsets({}, {});
    object.SetName(source->name);
    return *Handle(FindPopup(object, popupType));
}

void PopupManager::RegisterPopup(IPopup& popup)
{
    ForgetDestroyedPopups();
    _popupQueue.Enqueue(&popup);
    popup.closed.Add({this, &PopupManager::OnPopupClosed});
}

void PopupManager::RegisterContainer(PopupContainer& container)
{
    _popupContainer = &container;
}

void PopupManager::TryToShowPopup()
{
    ForgetDestroyedPopups();
    if (_popupQueue.IsEmpty()) {
        ShowNone();
        return;
    }

    const Handle<IPopup> head = _popupQueue.Peek();
    // With A (priority 1) current, opening B (priority 5) makes B the head, so A is hidden and B
    // enters the chain. Opening C (priority 3) after that leaves B at the head: C is hidden and B
    // is not shown a second time.
    const bool isNew = std::exchange(_currentPopup, head) != head;
    HideExeptCurrent();
    // Hide runs the popups' own code, which may come back here and change the current popup. The
    // second comparison keeps an outdated head out of the chain.
    if (isNew && head && _currentPopup == head) {
        underlayController->Process(*head);
    }
}

void PopupManager::HideAll()
{
    backgroundController->HideAll();
    underlayController->HideAll();
    animationController->Stop();
}

void PopupManager::HideExeptCurrent()
{
    // Works on a copy, so that a Hide that changes the queue does not disturb the loop.
    for (const Handle<IPopup>& popup : _popupQueue.ToArray()) {
        if (popup && popup != _currentPopup) {
            popup->Hide();
        }
    }
}

void PopupManager::CloseAll()
{
    // Listeners hear that no popup is left before the first one is destroyed.
    ShowNone();
    for (const Handle<IPopup>& popup : _popupQueue) {
        if (popup) {
            popup->Owner().Destroy();
        }
    }
    _popupQueue.Clear();
}

void PopupManager::Reset()
{
    _popupQueue.Clear();
    backgroundController->Clear();
    underlayController->Clear();
}

void PopupManager::OnUnderlayFinished()
{
    currentPopupChanged.Raise(_currentPopup.Get());
}

void PopupManager::OnPopupClosed(IPopup& popup)
{
    // Has to leave the queue before TryToShowPopup, or the closed popup could be taken for the
    // head again. If a waiting popup closes, the head stays the same and the current popup is left
    // as it is.
    _popupQueue.Remove(&popup);
    popup.Owner().Destroy();
    TryToShowPopup();
}

void PopupManager::ShowNone()
{
    HideAll();
    _currentPopup.Reset();
    currentPopupChanged.Raise(nullptr);
}

void PopupManager::ForgetDestroyedPopups()
{
    _popupQueue.RemoveIf([](const Handle<IPopup>& popup) { return !popup; });
}

bool PopupManager::HasLowerPriority::operator()(const Handle<IPopup>& a, const Handle<IPopup>& b) const
{
    // Both handles must be alive: neither is tested here.
    return a->Priority() < b->Priority();
}

} // namespace Vantor
