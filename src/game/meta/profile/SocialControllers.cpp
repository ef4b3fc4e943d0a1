/*
 * Links and unlinks a social account through network requests. Each controller fetches the
 * connection model on creation, fills its parameters from the served event in Execute and carries
 * on in a network callback. A successful link hands the returned progression to a command, while a
 * failed one tells the social model that the login failed.
 */
#include "game/meta/profile/SocialControllers.h"

#include "game/data/answers/SocialResponseModels.h"
#include "game/data/connection/SocialConnectModel.h"
#include "game/data/social/SocialModel.h"
#include "game/flow/commands/SocialCommands.h"
#include "game/flow/events/PlayerEvents.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/online/social/SocialStrategyPickHelper.h"

namespace Halberd {

void SocialConnectController::CreationComplete()
{
    Super::CreationComplete();
    _socialConnectModel = GetTesselModel<SocialConnectModel>(this);
}

void SocialConnectController::Execute()
{
    Super::Execute();
    const auto& event = ServedEvent<SocialConnectEvent>();
    // The flag drops before the request goes out, so an earlier link does not count as connected
    // while the answer is pending or after a failure. Nothing in this class raises it again.
    _socialConnectModel->SetConnected(false);
    _params.Set(RouteHelper::SERVICE, event.service);
    _params.Set(RouteHelper::SOCIAL_ID, event.socialId);
    _params.Set(RouteHelper::ID_TOKEN, event.idToken);
    _params.Set(RouteHelper::CHOICE, event.choice);
    PushActivity(Activity{
        .name = RouteHelper::SOCIAL_CONNECT, .parameters = _params, .model = New<NetworkSocialConnectResponseModel>()});
}

// Reads the served event a second time: an empty choice gives needToRestartAfterAnswer false, any
// other text gives true.
void SocialConnectController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    // A choice between two progressions is the second connection, which the game restarts on.
    Dispatch(UpdateSocialAccountCommand{.onlineProgression = Response<NetworkSocialConnectResponseModel>().result,
                                        .needToRestartAfterAnswer = !ServedEvent<SocialConnectEvent>().choice.empty()});
}

void SocialConnectController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    SocialStrategyPickHelper::GetSocialModel()->InvokeLoginFailed();
}

void SocialConnectController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    SocialStrategyPickHelper::GetSocialModel()->InvokeLoginFailed();
}

void SocialDisconnectController::CreationComplete()
{
    Super::CreationComplete();
    _socialConnectModel = GetTesselModel<SocialConnectModel>(this);
}

void SocialDisconnectController::Execute()
{
    Super::Execute();
    _params.Set(RouteHelper::SERVICE, ServedEvent<SocialDisconnectEvent>().service);
    PushActivity(Activity{.name = RouteHelper::SOCIAL_DISCONNECT,
                          .parameters = _params,
                          .model = New<NetworkSocialDisconnectResponseModel>()});
}

void SocialDisconnectController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    // A request can succeed and still carry a false result. The connection model then keeps its
    // state.
    if (Response<NetworkSocialDisconnectResponseModel>().result) {
        _socialConnectModel->Reset();
    }
}

} // namespace Halberd
