#pragma once

#include "game/controllers/VantorComplientController.h"
#include "game/flow/events/NetworkEvent.h"
#include "game/net/client/Activity.h"

namespace Halberd {

class ApplicationStateProxyService;
class ConstantsConfigModel;
class UIModel;

/// The base of the controllers that turn an event into one request to the game server:
///
///     void ClaimObjectiveController::Execute()
///     {
///         Super::Execute();
///         _params.Set(RouteHelper::REFERENCE, ServedEvent<ObjectiveClaimEvent>().objectiveId);
///         PushActivity(RouteHelper::OBJECTIVE_CLAIM);
///     }
///
/// Several requests may be under way. While the hooks of an answer run, ServedEvent and Response are those of its own
/// request, so read the event there instead of keeping its values in fields. An override calls its base's first.
class NetworkAbstractController : public VantorComplientController
{
    DECLARE_TYPE(NetworkAbstractController, VantorComplientController);

protected:
    static constexpr float DEFAULT_COOLDOWN_DURATION = 0.1f;

    void CreationComplete() override;
    void Reset() override { _params.Clear(); }
    void Execute() override { _event = GetEvent<NetworkEvent>(); }

    // Each answer goes to one of these, and then to the event's `success` or `failed`.
    virtual void NetworkActivitySuccess() {}
    virtual void NetworkActivityFail() {}

    /// Tells the player, unless the code has a popup of its own.
    virtual void SoftErrorCatched(int code);

    // Both throw when there is none, or when it is not a T.
    template <class T>
    T& ServedEvent() const
    {
        return CastOrThrow<T>(*_event);
    }

    template <class T>
    T& Response() const
    {
        return CastOrThrow<T>(*_response);
    }

    /// Behind the loading overlay, unless the activity has a loading screen of its own.
    void PushActivity(Activity activity);

    /// Behind the loading overlay. A success starts the cooldown.
    void PullModel(Ref<Object> model, Ref<Object> parentModel = nullptr, bool useIdentifier = false);

    /// Leaves the overlay and the cooldown alone.
    void PullModelIgnoreLoadingScreen(Ref<Object> model, bool useIdentifier = false);

    /// Runs the first action, unless a model has been pulled and the cooldown is running. Then it runs the second, or
    /// without one NetworkActivitySuccess again, on that model.
    void TryRefresh(Action onRefreshAllowedAction);
    void TryRefresh(Action onRefreshAllowedAction, Action onRefreshDeniedAction);

    /// Seconds of game time.
    virtual float CustomCooldownDuration() const { return _cooldownDuration; }
    bool IsCoolingDown() const;
    void StartCooldown(bool infinite);
    void ResetCooldown() { _cooldownStartTime.reset(); }
    void ResetRefreshTimer() { _cooldownDuration = DEFAULT_COOLDOWN_DURATION; }
    void ClearRefreshData();

    void PopulateModelForStandardPopup(int code);

    /// Empty where no screen can change the state.
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<UIModel> _uiModel;
    Handle<ConstantsConfigModel> _constantModel;

    /// Those of the next activity. Each event starts with none.
    Json::Members _params;
    Ref<NetworkEvent> _event;

    /// The model into which the last answer was merged, if any.
    Ref<Object> _response;
    float _cooldownDuration = DEFAULT_COOLDOWN_DURATION;

private:
    struct SentRequest
    {
        Ref<NetworkEvent> event;
        Ref<Object> response;
        bool showsOverlay = false;
        bool startsCooldown = false;
    };

    NetworkCallback AwaitAnswer(SentRequest request);
    void OnAnswer(const SentRequest& request, bool success, int code);

    /// The model of the last PullModel.
    Ref<Object> _targetModel;
    std::optional<float> _cooldownStartTime;
    bool _infiniteCooldown = false;
};

} // namespace Halberd
