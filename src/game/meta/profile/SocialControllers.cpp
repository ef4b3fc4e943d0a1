#include "game/meta/profile/SocialControllers.h"

#include "game/data/answers/SocialResponseModels.h"
#include "game/data/connection/SocialConnectModel.h"
#include "game/net/RouteHelper.h"
#include "game/wiring/events/PlayerEvents.h"

namespace Halberd {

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
    if (Response<NetworkSocialDisconnectResponseModel>().result) {
        _socialConnectModel->Reset();
    }
}

} // namespace Halberd
