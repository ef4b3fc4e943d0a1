#pragma once

#include "game/tutorial/actions/AsyncAction.h"

namespace Vantor {
class IPopup;
class StateController;
} // namespace Vantor

namespace Halberd {

/// Remembers the state that the record's text names until the application enters it, so that a restart in between
/// goes back to it from the hub.
class ApplicationWaitStateLogic final : public AsyncAction
{
    DECLARE_TYPE(ApplicationWaitStateLogic, AsyncAction);

public:
    void Proceed(Action success, Action fail) override;

private:
    void OnStateChanged(StateController* from, StateController& to);

    const TypeInfo* _stateType = nullptr;
};

/// Blocks all input while the popup that the record's text names shows, now or when it next comes.
class BlockUIWaitPopUpLogic final : public AsyncAction
{
    DECLARE_TYPE(BlockUIWaitPopUpLogic, AsyncAction);

public:
    void Proceed(Action success, Action fail) override;

private:
    void OnCurrentPopupChanged(IPopup* popup);
    void HandlePopup(IPopup& popup);
    void OnShowEnded(IPopup& popup);

    bool IsAwaited(const IPopup* popup) const;
};

/// Goes to the state that the record's text names, through its server event once the forced tutorial is over.
class GoToStateLogic final : public AsyncAction
{
    DECLARE_TYPE(GoToStateLogic, AsyncAction);

public:
    void Proceed(Action success, Action fail) override;
};

/// Opens the popup that the record's text names.
class OpenPopupLogic final : public AsyncAction
{
    DECLARE_TYPE(OpenPopupLogic, AsyncAction);

public:
    void Proceed(Action success, Action fail) override;
};

/// Selects the soldier of the record's value.
class SelectSoldierLogic final : public AsyncAction
{
    DECLARE_TYPE(SelectSoldierLogic, AsyncAction);

public:
    void Proceed(Action success, Action fail) override;
};

/// Makes the soldier of the record's value available and opens its sheet.
class UnlockSoldierLogic final : public SyncAction
{
    DECLARE_TYPE(UnlockSoldierLogic, SyncAction);

private:
    void Proceed() override;
};

/// Guides the drag that the record's text describes, and ends when the soldier is in place.
class ShowDragTutorialLogic final : public AsyncAction
{
    DECLARE_TYPE(ShowDragTutorialLogic, AsyncAction);

public:
    void Proceed(Action success, Action fail) override;
};

/// Prepares the selected mission with the server.
class MissionPrepareLogic final : public AsyncAction
{
    DECLARE_TYPE(MissionPrepareLogic, AsyncAction);

public:
    void Proceed(Action success, Action fail) override;
};

} // namespace Halberd
