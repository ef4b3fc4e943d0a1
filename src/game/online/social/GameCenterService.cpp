/*
 * Handles the Game Center sign-in command and writes the outcome to the social model. On a device
 * it fails; elsewhere it succeeds unless the failure simulation is switched on.
 */
#include "game/online/social/GameCenterService.h"

#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"

namespace Halberd {

GameCenterService::GameCenterService()
{
    BindCommand(&GameCenterService::Signin);
    Create();
}

void GameCenterService::Signin(const GameCenterSignInCommand&)
{
    if (Global<SharedSymbols>().IS_ON_DEVICE) {
        // The device's local player would answer here; no platform of this build has one.
        LiveLogger::LogWarning("Game Center is not available on this platform");
        OnLoginFailed();
    } else if (Global<SharedSymbols>().IS_GAMECENTER_FAILURE_SIMULATION_ENABLED) {
        OnLoginFailed();
    } else {
        OnLoggedIn();
    }
}

void GameCenterService::OnLoggedIn()
{
    // The model is changed before the signal goes out, so that listeners already read the new
    // state.
    Model().isLoggedIn = true;
    Model().SetDeviceSocialLinkCompleted(true);
    Model().InvokeLoggedIn();
}

void GameCenterService::OnLoginFailed()
{
    Model().isLoggedIn = false;
    Model().SetDeviceSocialLinkCompleted(false);
    Model().InvokeLoginFailed();
}

} // namespace Halberd
