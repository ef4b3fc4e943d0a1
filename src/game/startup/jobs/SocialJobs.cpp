/*
 * Signs a returning player in to the platform's game service. InitSocialJob decides from the
 * social model whether to sign in, and its two subclasses supply the command and the platform it
 * runs on.
 */
#include "game/startup/jobs/SocialJobs.h"

#include "engine/logging/SharedSymbols.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/social/SocialModel.h"
#include "game/flow/commands/SocialCommands.h"
#include "game/online/social/SocialStrategyPickHelper.h"
#include "game/startup/jobs/DeviceJobs.h"

namespace Halberd {

void InitSocialJob::Describe(TypeBuilder<InitSocialJob>& type)
{
    type.Mark(DependsOn::Of<InitDeviceParamsJob>());
}

InitSocialJob::InitSocialJob() : _socialModel(SocialStrategyPickHelper::GetSocialModel()) {}

void InitSocialJob::PrepareData()
{
    // Both conditions are needed: a device that was linked and later discarded keeps quiet, as
    // does one that was never linked.
    if (_socialModel->IsDeviceSocialLinkCompleted() && !_socialModel->IsDeviceSocialLinkDiscarded()) {
        SignIn();
    }
}

void InitGooglePlayGamesJob::Describe(TypeBuilder<InitGooglePlayGamesJob>& type)
{
    type.Mark(AvailableOnAttribute{.targetPlatform = PlatformMask::Android, .targetMode = ModeMask::Game});
}

void InitGooglePlayGamesJob::SignIn()
{
    const SharedSymbols& symbols = Global<SharedSymbols>();
    // The second symbol lets the editor run the sign-in without the real platform services.
    if (symbols.IS_PLATFORM_SERVICES_ENABLED || symbols.IS_GOOGLEPLAY_SIMULATION_ENABLED_IN_EDITOR) {
        Dispatch(GooglePlayGamesSignInCommand());
    }
}

void InitGameCenterJob::Describe(TypeBuilder<InitGameCenterJob>& type)
{
    type.Mark(AvailableOnAttribute{.targetPlatform = PlatformMask::Ios, .targetMode = ModeMask::Game});
}

void InitGameCenterJob::SignIn()
{
    // The iOS mask alone does not suffice: away from a device nothing is dispatched.
    if (Global<SharedSymbols>().IS_ON_DEVICE) {
        Dispatch(GameCenterSignInCommand());
    }
}

} // namespace Halberd
