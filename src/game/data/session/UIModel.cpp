/*
 * Keeps the tutorial's elements by key, lets callers wait for one that is not there yet, and
 * tracks what blocks input. A wait pairs a callback with a timeout routine, and EndWait is the one
 * place that removes it, be it for an element that arrives, a timeout or a newer wait for the same
 * name. Input stays blocked while at least one reason is in the set.
 */
#include "game/data/session/UIModel.h"

#include "base/object/Global.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scenes.h"
#include "game/data/session/PlayerSessionModel.h"

#include <fmt/format.h>

namespace Halberd {

void UIModel::UpdateView(std::string key, Handle<ITutorialElement> view)
{
    if (!Global<SharedSymbols>().IS_TUTORIAL_ENABLED) {
        return;
    }

    _views.Set(key, view);
    // The wait is removed before its callback runs, so the callback may wait for the same key
    // again without losing that new wait.
    const ElementReady completed = EndWait(key);
    completed(key, view);
    viewUpdated.Execute(view);
}

void UIModel::ForgetView(std::string key)
{
    if (_views.Contains(key)) {
        // Signalled before the removal, since GetElement would give an empty handle afterwards.
        viewUpdated.Execute(GetElement(key));
        _views.Remove(key);
    }
}

Handle<ITutorialElement> UIModel::LookForExistingElement(std::string_view name)
{
    for (ITutorialElement* element : Global<Scenes>().FindComponents<ITutorialElement>(Inactive::INCLUDE)) {
        if (element->prefix == name) {
            return element;
        }
    }
    return nullptr;
}

bool UIModel::IsElementReady(std::string_view name) const
{
    const Handle<ITutorialElement> element = GetElement(name);
    return element && !element->IsObsolete();
}

void UIModel::WaitElement(std::string name, Handle<PlayerSessionModel> session, ElementReady completed,
                          ElementMissing failed)
{
    // Drops an earlier wait for this name without calling either of its callbacks.
    EndWait(name);
    if (IsElementReady(name)) {
        completed(name, GetElement(name));
        return;
    }

    const Handle<Routine> timeout = StartRoutine(*this, WatchForHardLock(name, session, std::move(failed)));
    _waitsByViewKey.Add(std::move(name), {std::move(completed), timeout});
}

Task<> UIModel::WatchForHardLock(std::string name, Handle<PlayerSessionModel> session, ElementMissing failed)
{
    co_await WaitSeconds(HARDLOCK_TIMEOUT);

    // When a ceremony plays and the element is not ready, neither branch runs: the entry stays
    // without a timeout, and a later UpdateView still completes it.
    if (IsElementReady(name)) {
        const ElementReady completed = EndWait(name);
        completed(name, GetElement(name));
    } else if (!session->IsPlayingMotion()) {
        LiveLogger::LogWarning(fmt::format("Waited to much for element {0} (at frame {1}", name, Time::FrameCount()));
        EndWait(name);
        failed(name);
    }
}

UIModel::ElementReady UIModel::EndWait(std::string_view name)
{
    const ElementWait wait = _waitsByViewKey.GetOr(name, {});
    _waitsByViewKey.Remove(name);
    StopRoutine(wait.timeout);
    return wait.completed;
}

void UIModel::BlockUI(BlockAllUIReason reason)
{
    _blockAllUIReasons.Add(reason);
    shouldBlockAllUIChanged.Execute(ShouldBlockAllUI());
}

void UIModel::TryRemoveBlockUI(BlockAllUIReason reason)
{
    _blockAllUIReasons.Remove(reason);
    shouldBlockAllUIChanged.Execute(ShouldBlockAllUI());
}

void UIModel::SetInGameLoadingDisplayed(bool isDisplayed)
{
    _isInGameLoadingDisplayed = isDisplayed;
    inGameLoadingDisplayChanged.Execute(isDisplayed);
    // Reasons form a set, not a count: hiding the overlay lifts the Default block whoever placed
    // it, while a Tutorial block stays.
    if (isDisplayed) {
        BlockUI(BlockAllUIReason::Default);
    } else {
        TryRemoveBlockUI(BlockAllUIReason::Default);
    }
}

void UIModel::SetInGameDownloadingDisplayed(bool isDisplayed)
{
    _isInGameDownloadingDisplayed = isDisplayed;
    inGameDownloadingDisplayChanged.Execute(isDisplayed);
}

} // namespace Halberd
