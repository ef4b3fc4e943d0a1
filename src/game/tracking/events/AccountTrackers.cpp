/*
 * Each tracker here binds to a model's signals at construction, turns what a signal tells into
 * attributes, sends them as an event and removes its bindings in Dispose. The attributes are set
 * before Send, which takes no arguments. The two platform sign-in trackers share a base and differ
 * only in their model, target flag and provider name.
 */
#include "game/tracking/events/AccountTrackers.h"

#include "base/object/Global.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/moderation/NameRegistrationModel.h"
#include "game/data/social/SocialModel.h"
#include "game/data/tracking/TrackingModel.h"

namespace Halberd {

// Off its platform the tracker holds an empty handle, and that alone switches off both the binding
// here and the unbinding in Dispose.
PlatformAuthTracker::PlatformAuthTracker(Handle<SocialModel> socialModel, bool isTargeted, std::string provider)
    : _socialModel(isTargeted ? socialModel : nullptr), _provider(std::move(provider))
{
    if (_socialModel) {
        _socialModel->loggedIn.Bind({this, &PlatformAuthTracker::OnLoggedIn});
    }
}

void PlatformAuthTracker::Dispose()
{
    if (_socialModel) {
        _socialModel->loggedIn.Unbind({this, &PlatformAuthTracker::OnLoggedIn});
    }
}

void PlatformAuthTracker::OnLoggedIn()
{
    // The game service tells neither the player's age nor gender.
    SetAttributes(Json::Members{{"provider", _provider}, {"yearOfBirth", 0}, {"gender", ""}});
    Send();
}

// The model is looked up on every platform; the base drops it when Android is not the target.
GoogleAuthTracker::GoogleAuthTracker()
    : PlatformAuthTracker(GetModel<GooglePlayGamesModel>().Get(), Global<SharedSymbols>().IS_TARGETING_ANDROID,
                          "Google")
{
}

GameCenterAuthTracker::GameCenterAuthTracker()
    : PlatformAuthTracker(GetModel<GameCenterModel>().Get(), Global<SharedSymbols>().IS_TARGETING_IOS, "Apple")
{
}

IosAttPopupTracker::IosAttPopupTracker() : _trackingModel(GetModel<TrackingModel>())
{
    _trackingModel->iosAttPopupStarted.Bind({this, &Self::OnPopupStarted});
    _trackingModel->iosAttStatusConfirmed.Bind({this, &Self::OnStatusConfirmed});
}

void IosAttPopupTracker::Dispose()
{
    if (_trackingModel) {
        // Unbinding names the same object and methods as the constructor did, so a handler added
        // there needs its counterpart here.
        _trackingModel->iosAttPopupStarted.Unbind({this, &Self::OnPopupStarted});
        _trackingModel->iosAttStatusConfirmed.Unbind({this, &Self::OnStatusConfirmed});
    }
}

void IosAttPopupTracker::OnPopupStarted()
{
    // "NULL" is plain text that fills the value while there is no answer yet.
    SetAttributes(Json::Members{{"source", "shown"}, {"value", "NULL"}});
    Send();
}

void IosAttPopupTracker::OnStatusConfirmed(AppTrackingTransparencyStatus status)
{
    // ThirdPartyTrackingService confirms a status to the tracking model even when no popup was
    // needed, so a result need not follow a "shown" event.
    SetAttributes(Json::Members{{"source", "result"}, {"value", EnumName(status)}});
    Send();
}

NameRegistrationTracker::NameRegistrationTracker() : _nameRegistrationModel(GetModel<NameRegistrationModel>())
{
    _nameRegistrationModel->onNameModerated.Bind({this, &Self::OnNameModerated});
}

void NameRegistrationTracker::Dispose()
{
    if (_nameRegistrationModel) {
        _nameRegistrationModel->onNameModerated.Unbind({this, &Self::OnNameModerated});
    }
}

void NameRegistrationTracker::OnNameModerated(const ProfanityCheckerResponse& response)
{
    // The text is taken from the checker's response, not from the input field.
    SetAttributes(Json::Members{{"user_input", response.text}, {"status", response.status}});
    Send();
}

DebugTracker::DebugTracker() : _trackingModel(GetModel<TrackingModel>())
{
    // Unbinding first keeps this handler from being bound twice, which would send every log
    // request twice.
    _trackingModel->sendingLogsToKelvaRequested.Unbind({this, &Self::OnLogsRequested});
    _trackingModel->sendingLogsToKelvaRequested.Bind({this, &Self::OnLogsRequested});
}

void DebugTracker::Dispose()
{
    if (_trackingModel) {
        _trackingModel->sendingLogsToKelvaRequested.Unbind({this, &Self::OnLogsRequested});
    }
}

void DebugTracker::OnLogsRequested(const std::string& severity, const std::string& action, const std::string& info)
{
    SetAttributes(Json::Members{{"severity", severity}, {"action", action}, {"info", info}});
    Send();
}

} // namespace Halberd
