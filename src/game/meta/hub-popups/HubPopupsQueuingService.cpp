/*
 * Builds the session's queue of popup triggers and empties it as they fall due. A change from
 * tap-to-play to the hub fills the queue, and the hub screen's command then runs through it.
 * Filling needs the player's progression, which arrives with the tessel-ready signal, so a hub
 * entry before that queues nothing.
 */
#include "game/meta/hub-popups/HubPopupsQueuingService.h"

#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/StartupStates.h"
#include "game/meta/hub-popups/HubPopupTriggers.h"
#include "game/meta/hub-popups/HubPopupsQueuingModel.h"

namespace Halberd {

HubPopupsQueuingService::HubPopupsQueuingService() : _queuingModel(GetModel<HubPopupsQueuingModel>())
{
    BindCommand(&HubPopupsQueuingService::ShowHubPopupIfNeededHandler);
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &HubPopupsQueuingService::OnTesselReady});
    StateMachine().onStateChanged.Add({this, &HubPopupsQueuingService::ApplicationStateChangedHandler});
}

void HubPopupsQueuingService::OnTesselReady()
{
    _progressionModel = GetTesselModel<PlayerProgressionModel>(this);
}

void HubPopupsQueuingService::ApplicationStateChangedHandler(StateController* from, StateController& to)
{
    if (from && from->Is<TapToPlayState>() && to.Is<HUBState>() && _progressionModel) {
        FillPopupsQueue();
    }
}

// While another state is current or the tutorial is in the way, nothing is shown and nothing is
// lost: the triggers wait for a later command.
void HubPopupsQueuingService::ShowHubPopupIfNeededHandler(const TryShowNextHubPopupCommand&)
{
    const Handle<StateController> state = StateMachine().CurrentState();
    if (state && state->Is<HUBState>() && !_tutorialModel->IsTutorialRunning() &&
        _tutorialModel->IsForcedTutorialComplete()) {
        TryShowNextPopup();
    }
}

void HubPopupsQueuingService::FillPopupsQueue()
{
    std::vector<Ref<PopupTriggerBase>>& triggers = _queuingModel->popupTriggers;
    // The assignment replaces whatever an earlier session left, and the order here is the order in
    // which due popups are shown.
    triggers = {
        New<ClaimDailyRewardPopupTrigger>(_progressionModel), New<MotdPopupTrigger>(_progressionModel),
        New<DownloadAllPopupTrigger>(_progressionModel),      New<NameRegistrationPopupTrigger>(_progressionModel),
        New<SocialLoginPopupTrigger>(_progressionModel),
    };
    // Player level plays no part in this filter. A level 2 player keeps the download offer, which
    // asks for level 3, and can get it after levelling up. A trigger dropped here does not return
    // until the next fill.
    std::erase_if(triggers,
                  [](const Ref<PopupTriggerBase>& trigger) { return !trigger->IsRequiredForCurrentSession(); });
}

void HubPopupsQueuingService::TryShowNextPopup()
{
    // Every due trigger shows in one pass; the popup manager then shows them one at a time.
    std::vector<Ref<PopupTriggerBase>>& triggers = _queuingModel->popupTriggers;
    for (std::size_t index = 0; index < triggers.size();) {
        // This copy keeps the trigger alive after the erase, for the call to Show.
        const Ref<PopupTriggerBase> trigger = triggers[index];
        if (!trigger->IsRequiredForNow()) {
            ++index;
            continue;
        }
        // The index stays put, because the erase moves the next trigger into this place: with the
        // trigger at 1 removed, the one from 2 is looked at next.
        triggers.erase(triggers.begin() + static_cast<std::ptrdiff_t>(index));
        trigger->Show();
    }
}

} // namespace Halberd
