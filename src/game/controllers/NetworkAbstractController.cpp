/*
 * Turns an event into a request and routes the answer back to that event. `PushActivity` and the
 * two pull methods pack the event, the model and two flags into a `SentRequest`, which travels
 * inside the callback from `AwaitAnswer` until `OnAnswer` unpacks it. There `_event` and
 * `_response` are pointed at that request before a hook runs, so overlapping requests can share
 * the two fields. The cooldown lets `TryRefresh` reuse the last pulled model instead of asking
 * again.
 */
#include "game/controllers/NetworkAbstractController.h"

#include "engine/loop/Time.h"
#include "game/data/connection/NetworkErrorModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/net/protocol/TesselRequests.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr int FEATURE_IN_MAINTENANCE = 112;
constexpr int STORE_IN_TEST = 116;

// Two codes have fixed titles whatever the event. For others the key is built from event name and
// code: code 7 of an event Foo tries `SOFT_ERROR_TITLE_Foo_7` and falls back to the general title
// if there is no such key.
LocalizationKey SoftErrorTitle(const std::string& eventName, int code)
{
    if (code == STORE_IN_TEST) {
        return "STORE_TEST_NAME"_key;
    }
    if (code == FEATURE_IN_MAINTENANCE) {
        return "FEATURE_MAINTENANCE_POPUP_DESCRIPTION"_key;
    }
    return Localization::FindKey(fmt::format("SOFT_ERROR_TITLE_{}_{}", eventName, code))
        .value_or("UNKNOWN_ERROR_TITLE"_key);
}

LocalizationKey SoftErrorBody(const std::string& eventName, int code)
{
    if (code == STORE_IN_TEST) {
        return "STORE_TEST_DESC"_key;
    }
    return Localization::FindKey(fmt::format("SOFT_ERROR_BODY_{}_{}", eventName, code))
        .value_or("FLOATING_GENERIC_FORBIDDEN"_key);
}

} // namespace

void NetworkAbstractController::CreationComplete()
{
    _stateProxyService = GetService<ApplicationStateProxyService>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _uiModel = GetTesselModel<UIModel>(this);
    _constantModel = GetModel<ConstantsConfigModel>();
}

void NetworkAbstractController::PushActivity(Activity activity)
{
    NetworkCallback callback = AwaitAnswer(
        {.event = _event, .response = activity.model, .showsOverlay = RouteHelper::ShowsLoadingOverlay(activity.name)});
    Send(New<TesselPushActivityRequest>(std::move(activity), std::move(callback)));
}

void NetworkAbstractController::PullModel(Ref<Object> model, Ref<Object> parentModel, bool useIdentifier)
{
    _targetModel = model;
    NetworkCallback callback =
        AwaitAnswer({.event = _event, .response = model, .showsOverlay = true, .startsCooldown = true});
    const auto request = New<TesselPullModelRequest>(std::move(model), std::move(callback), useIdentifier);
    request->parentModel = std::move(parentModel);
    Send(request);
}

void NetworkAbstractController::PullModelIgnoreLoadingScreen(Ref<Object> model, bool useIdentifier)
{
    Send(New<TesselPullModelRequest>(model, AwaitAnswer({.event = _event, .response = model}), useIdentifier));
}

NetworkCallback NetworkAbstractController::AwaitAnswer(SentRequest request)
{
    if (request.showsOverlay) {
        _uiModel->SetInGameLoadingDisplayed(true);
    }
    // The lambda holds its own copy of `request`, so event and model stay alive until the answer,
    // even if `_event` has moved on.
    return {this, [this, request = std::move(request)](bool success, int code) { OnAnswer(request, success, code); }};
}

void NetworkAbstractController::OnAnswer(const SentRequest& request, bool success, int code)
{
    _event = request.event;
    _response = request.response;
    // A request can get through and still be refused: success with code 0 is accepted, success
    // with code 112 is a soft error, and no success is a failure whatever the code.
    const bool isAccepted = success && code <= 0;
    // A refused pull brought nothing to reuse, so the next event asks again.
    if (isAccepted && request.startsCooldown) {
        StartCooldown(false);
    }
    // Cooldown and overlay are settled before the hooks, so a hook that starts its own cooldown or
    // sends another request behind the overlay has the last word.
    if (request.showsOverlay) {
        _uiModel->SetInGameLoadingDisplayed(false);
    }

    if (isAccepted) {
        NetworkActivitySuccess();
    } else if (!success) {
        NetworkActivityFail();
    } else if (request.event) {
        // The standard popup reads `_event`, so a request without an event skips this hook.
        SoftErrorCatched(code);
    }

    if (request.event) {
        // Taken from `request`, not `_event`, because a hook may have moved `_event` on to the
        // next one, as those of the queue controller do.
        const Action& callback = isAccepted ? request.event->success : request.event->failed;
        callback();
    }
}

void NetworkAbstractController::SoftErrorCatched(int code)
{
    if (!NetworkErrorModel::HasCustomErrorPopup(code)) {
        PopulateModelForStandardPopup(code);
    }
}

void NetworkAbstractController::PopulateModelForStandardPopup(int code)
{
    const std::string eventName = Tessel::EventIdProvider::GetEventNameFrom(_event->id);
    PlayerSessionModel& session = *_playerSessionModel;
    session.softErrorTitle = Localization::Get(SoftErrorTitle(eventName, code).Key(), /*toUpper=*/true);
    session.softErrorDescription = Localization::Get(SoftErrorBody(eventName, code).Key(), /*toUpper=*/true);
    session.softErrorApplicationState = _event->softErrorApplicationState;
    _event->OnSoftErrorCatched(code, session);
}

void NetworkAbstractController::TryRefresh(Action onRefreshAllowedAction)
{
    const auto reusePulledModel = [this] {
        // Another answer may have replaced `_response` since the pull, so it is pointed back
        // before the hook reads it.
        _response = _targetModel;
        NetworkActivitySuccess();
    };
    TryRefresh(std::move(onRefreshAllowedAction), {this, reusePulledModel});
}

void NetworkAbstractController::TryRefresh(Action onRefreshAllowedAction, Action onRefreshDeniedAction)
{
    if (IsCoolingDown() && _targetModel) {
        onRefreshDeniedAction();
    } else {
        onRefreshAllowedAction();
    }
}

bool NetworkAbstractController::IsCoolingDown() const
{
    // No start time means no cooldown, even if `_infiniteCooldown` is still set. With a duration
    // of 0.1, a cooldown started at 10 still holds at 10.05 and is over at 10.2.
    return _cooldownStartTime && (_infiniteCooldown || Time::Now() - *_cooldownStartTime < CustomCooldownDuration());
}

void NetworkAbstractController::StartCooldown(bool infinite)
{
    _infiniteCooldown = infinite;
    _cooldownStartTime = Time::Now();
}

void NetworkAbstractController::ClearRefreshData()
{
    ResetCooldown();
    ResetRefreshTimer();
}

} // namespace Halberd
