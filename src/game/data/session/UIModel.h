#pragma once

#include "base/tasks/Routine.h"
#include "base/types/Type.h"
#include "framework/tessel/IModel.h"
#include "game/data/ui/ITutorialElement.h"

namespace Halberd {

class PlayerSessionModel;

enum class BlockAllUIReason
{
    Default,
    Tutorial
};
ENUM_NAMES(BlockAllUIReason, Default, Tutorial)

/// Where screens register the elements for which the tutorial waits, and where anyone can block all input.
class UIModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(UIModel, Object);

public:
    using ElementReady = Delegate<void(const std::string& key, Handle<ITutorialElement> view)>;
    using ElementMissing = Delegate<void(const std::string& key)>;

    /// Seconds of game time.
    static constexpr float HARDLOCK_TIMEOUT = 30;

    /// Registers an element, and tells whoever waits for it. Does nothing while tutorials are disabled.
    void UpdateView(std::string key, Handle<ITutorialElement> view);
    void ForgetView(std::string key);

    /// Empty when none is registered.
    Handle<ITutorialElement> GetElement(std::string_view key) const { return _views.GetOr(key, nullptr); }

    /// Searches the scenes, inactive objects included, for an element of that prefix.
    static Handle<ITutorialElement> LookForExistingElement(std::string_view name);

    /// Calls `completed` as soon as the element is there, or else `failed` after HARDLOCK_TIMEOUT. If a ceremony plays
    /// at that moment, it waits on without a limit. A second wait for one name replaces the first.
    void WaitElement(std::string name, Handle<PlayerSessionModel> session, ElementReady completed,
                     ElementMissing failed);

    bool ShouldBlockAllUI() const { return !_blockAllUIReasons.IsEmpty(); }
    bool IsBlockForReason(BlockAllUIReason reason) const { return _blockAllUIReasons.Contains(reason); }

    /// Blocks of one reason do not add up. Both raise `shouldBlockAllUIChanged`, even when nothing changes.
    void BlockUI(BlockAllUIReason reason);
    void TryRemoveBlockUI(BlockAllUIReason reason);

    /// The loading overlay blocks input while it shows; the downloading one does not.
    bool IsInGameLoadingDisplayed() const { return _isInGameLoadingDisplayed; }
    void SetInGameLoadingDisplayed(bool isDisplayed);
    bool IsInGameDownloadingDisplayed() const { return _isInGameDownloadingDisplayed; }
    void SetInGameDownloadingDisplayed(bool isDisplayed);

    void Reset() override {}
    void Destroy() override { StopRoutinesOf(*this); }

    bool isUIAllowingBackButton = true;

    Signal<Handle<ITutorialElement>> viewUpdated;
    Signal<bool> shouldBlockAllUIChanged;
    Signal<> loadingFadeOutStarted;
    Signal<bool> loadingAppViewDisplayChanged;
    Signal<bool> inGameLoadingDisplayChanged;
    Signal<bool> inGameDownloadingDisplayChanged;
    Signal<bool> screenSequenceEnded;
    Signal<bool> playerLevelUpScreenUnlockedScreenWaiting;
    Signal<bool> mvpSoldierNeeded;
    Signal<bool> skipEnabled;

private:
    struct ElementWait
    {
        ElementReady completed;
        Handle<Routine> timeout;
    };

    bool IsElementReady(std::string_view name) const;
    Task<> WatchForHardLock(std::string name, Handle<PlayerSessionModel> session, ElementMissing failed);

    /// Gives the callback that was waiting, if any.
    ElementReady EndWait(std::string_view name);

    OrderedMap<std::string, Handle<ITutorialElement>> _views;
    OrderedMap<std::string, ElementWait> _waitsByViewKey;
    OrderedSet<BlockAllUIReason> _blockAllUIReasons;
    bool _isInGameLoadingDisplayed = false;
    bool _isInGameDownloadingDisplayed = false;
};

} // namespace Halberd
