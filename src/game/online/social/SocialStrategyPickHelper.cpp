/*
 * Chooses between the Play Games and Game Center types from a single flag, IS_TARGETING_ANDROID.
 * The three functions test that same flag separately, so a change to the choice has to be made in
 * each of them, or the model and the service would no longer belong together.
 */
#include "game/online/social/SocialStrategyPickHelper.h"

#include "engine/logging/SharedSymbols.h"
#include "framework/core/GameAccessor.h"
#include "game/online/social/GameCenterService.h"
#include "game/online/social/GooglePlayGamesService.h"

namespace Halberd {

const TypeInfo& SocialStrategyPickHelper::GetSocialModelType()
{
    if (Global<SharedSymbols>().IS_TARGETING_ANDROID) {
        return TypeOf<GooglePlayGamesModel>();
    }
    return TypeOf<GameCenterModel>();
}

const TypeInfo& SocialStrategyPickHelper::GetSocialServiceType()
{
    if (Global<SharedSymbols>().IS_TARGETING_ANDROID) {
        return TypeOf<GooglePlayGamesService>();
    }
    return TypeOf<GameCenterService>();
}

Handle<SocialModel> SocialStrategyPickHelper::GetSocialModel()
{
    if (Global<SharedSymbols>().IS_TARGETING_ANDROID) {
        return GameAccessor::GetModel<GooglePlayGamesModel>().Get();
    }
    return GameAccessor::GetModel<GameCenterModel>().Get();
}

} // namespace Halberd
