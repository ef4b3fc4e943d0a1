/*
 * Three independent trackers follow what the player does with mails, the message of the day and
 * the new-soldier screen. The mail tracker sends as soon as its model signals. The other two work
 * in two steps: they note something when the popup or state appears, the opening time or the
 * soldier's id, and use it in the event sent when it is left.
 */
#include "game/tracking/events/PopupTrackers.h"

#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "engine/loop/FrameTime.h"
#include "framework/popups/IPopup.h"
#include "framework/states/StateController.h"
#include "game/data/mail/MailBoxModel.h"
#include "game/data/mail/MailConfig.h"
#include "game/data/motd/MOTDModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/states/SoldierStates.h"
#include "game/tracking/TrackerHelper.h"

namespace Halberd {

InboxMessageTracker::InboxMessageTracker() : _mailBoxModel(GetMowdel<MailBoxModel>())
{
    _mailBoxModel->mailUpdated.Bind({this, &Self::OnMailUpdated});
    _mailBoxModel->mailRewardClaimed.Bind({this, &Self::OnMailRewardClaimed});
}

void InboxMessageTracker::Dispose()
{
    if (_mailBoxModel) {
        _mailBoxModel->mailUpdated.Unbind({this, &Self::OnMailUpdated});
        _mailBoxModel->mailRewardClaimed.Unbind({this, &Self::OnMailRewardClaimed});
    }
}

void InboxMessageTracker::SendMailEvent(const std::string& mailId, const char* action)
{
    // A mail that the inbox does not list, or whose details have not come, is told without its configuration.
    const Ref<MailConfig>* mail = _mailBoxModel->messages.Find(mailId);
    // Find returns null for an unlisted mail, so the entry is dereferenced only after the test.
    const NetworkMailResponseModel* details = mail ? (*mail)->details.Get() : nullptr;
    // The event takes its id from the configuration and not from mailId, so with the default
    // configuration only the action tells what happened.
    const MailConfiguration configuration =
        details && details->configuration ? *details->configuration : MailConfiguration();
    SetAttributes(Json::Members{
        {"inbox_message_id", configuration.id},
        {"inbox_message_action", action},
        {"inbox_message_template", configuration.templateName},
        {"inbox_message_title", configuration.title},
    });
    Send();
}

MotdExitTracker::MotdExitTracker() : _motdModel(GetMowdel<MOTDModel>())
{
    _motdModel->motdClosed.Bind({this, &Self::OnMotdClosed});
}

void MotdExitTracker::Dispose()
{
    if (_motdModel) {
        _motdModel->motdClosed.Unbind({this, &Self::OnMotdClosed});
    }
}

void MotdExitTracker::OnPopupChanged(IPopup& popup)
{
    // Other popups leave the noted time alone, and opening this one again restarts the count.
    if (TrackerHelper::IsOfClassNamed(popup, MOTD_POPUP)) {
        _motdPopupOpenTime = Global<FrameTime>().gameTime;
    }
}

void MotdExitTracker::OnMotdClosed(const MOTDClosure& closure)
{
    // The lists are read at closing time, so they hold what was shown and visited up to then.
    // Displayed keys "a" and "b" give a count of 2 and the text "a,b".
    std::vector<std::string> displayed;
    for (const Ref<MOTDItemConfig>& message : _motdModel->messagesDisplayed) {
        displayed.push_back(message->key);
    }
    std::vector<std::string> visited;
    for (const Ref<MOTDItemConfig>& message : _motdModel->messagesVisited) {
        visited.push_back(message->key);
    }
    // The cast drops the fraction of the open time: opened at 12.5 and closed at 20.2 is told as 7
    // seconds.
    Json::Members attributes{
        {"motd_ad_count", static_cast<int>(displayed.size())},
        {"motd_ad_id", Strings::Join(displayed, ",")},
        {"motd_time", static_cast<int>(Global<FrameTime>().gameTime - _motdPopupOpenTime)},
        {"motd_ad_view", Strings::Join(visited, ",")},
        {"motd_attribution_screen", closure.attribution},
        {"motd_exit", closure.exitReason},
    };
    // A reference of 0 stands for no offer, and the member is then left out instead of being sent
    // as 0. The event id below is treated alike when it is absent or empty.
    if (closure.offerReference != 0) {
        attributes.Set("motd_sale_id", closure.offerReference);
    }
    if (closure.eventId && !closure.eventId->empty()) {
        attributes.Set("motd_event_id", *closure.eventId);
    }
    SetAttributes(std::move(attributes));
    Send();
}

// No signal is bound here: the tracker is driven by OnStateChanged alone, which is why its Dispose
// has nothing to do.
NewSoldierTracker::NewSoldierTracker()
    : _sessionModel(GetMowdel<PlayerSessionModel>()), _soldiersModel(GetModel<SoldiersConfigModel>())
{
}

void NewSoldierTracker::OnStateChanged(StateController* oldState, StateController& newState)
{
    // Leaving is handled before entering. Should one new-soldier state follow another, the event
    // for the first soldier is sent before its id is overwritten below.
    if (oldState && oldState->Is<NewSoldierAvailableState>()) {
        const Handle<StateController> current = CurrentState();
        SetAttributes(Json::Members{
            {"soldier_id", SoldierReference()},
            {"new_soldier_location", oldState->TypeName()},
            {"new_soldier_accept", current && current->Is<SoldierSheetState>()},
        });
        Send();
    }
    if (newState.Is<NewSoldierAvailableState>() && _sessionModel) {
        const std::vector<uint32_t>& soldierIds = _sessionModel->newUnlockableSoldierIds;
        // Only the first of the new soldiers is kept. With an empty list the 0 tells
        // SoldierReference to look at the selected soldier instead.
        _lastUnlockedSoldierId = soldierIds.empty() ? 0 : soldierIds.front();
    }
}

std::string NewSoldierTracker::SoldierReference()
{
    // The selected soldier is looked up only while no id is known, and the result is stored, so it
    // stays until the state is next entered.
    if (_lastUnlockedSoldierId == 0 && _sessionModel && _sessionModel->SelectedSoldierConfig()) {
        _lastUnlockedSoldierId = _sessionModel->SelectedSoldierConfig()->id;
    }
    // A soldier that the configuration does not list has no reference to tell.
    const Ref<SoldierConfig>* soldier =
        _soldiersModel ? _soldiersModel->soldiersById.Find(_lastUnlockedSoldierId) : nullptr;
    return soldier ? (*soldier)->referenceId : std::string();
}

} // namespace Halberd
