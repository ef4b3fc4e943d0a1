/*
 * Lists the sandbox's models, services and states, and switches the application's mode as soon as
 * the setup is created. Of SharedSetup only the configuration tables are reused. The other classes
 * are named here one by one, so a class added to SharedSetup::Models() or Services() doesn't reach
 * the sandbox until it is added here too. Interceptors and server mocks are left to the base
 * class.
 */
#include "game/app/setup/SandBoxSetup.h"

#include "game/app/setup/SharedSetup.h"
#include "game/battle/modules/SoldierDeathService.h"
#include "game/battle/services/arena/ArenaService.h"
#include "game/battle/services/grid/RegisterDeployGridPointService.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/LifetimeModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/bundles/AssetBundleModel.h"
#include "game/data/cameras/CameraIgnoreAgentModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/device/DeviceParamsModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/time/TimeModel.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/video/VideoPlayerModel.h"
#include "game/flow/states/StartupStates.h"
#include "game/net/bridge/TesselStateService.h"
#include "game/presentation/back-action/BackActionService.h"
#include "game/presentation/back-action/HardwareBackButtonService.h"
#include "game/presentation/buttons/ButtonsModel.h"
#include "game/presentation/communicator/CommunicatorService.h"
#include "game/presentation/device/DeviceParamsService.h"
#include "game/presentation/localization/LocalizationService.h"
#include "game/presentation/registries/CameraService.h"
#include "game/presentation/sound/SoundService.h"
#include "game/startup/GameInitService.h"

namespace Halberd {

SandBoxSetup::SandBoxSetup()
{
    ApplicationModel::SetMode(ApplicationMode::SANDBOX);
}

// The order counts: objects are created, reset and updated in it, and a state's place is its id.

TypeList SandBoxSetup::Models() const
{
    // The 22 tables come first and the 15 models below follow, 37 in all. Those 15 are in
    // SharedSetup::Models() as well, but in another order: LocalizationModel leads here, while
    // there it comes after TesselStateModel and ButtonsModel.
    TypeList models = SharedSetup::ConfigModels();
    models.insert(models.end(), {
                                    &TypeOf<LocalizationModel>(),
                                    &TypeOf<TrackingModel>(),
                                    &TypeOf<LifetimeModel>(),
                                    &TypeOf<ButtonsModel>(),
                                    &TypeOf<TesselStateModel>(),
                                    &TypeOf<CameraModel>(),
                                    &TypeOf<CameraIgnoreAgentModel>(),
                                    &TypeOf<GameInitModel>(),
                                    &TypeOf<DeviceParamsModel>(),
                                    &TypeOf<TimeModel>(),
                                    &TypeOf<AssetBundleModel>(),
                                    &TypeOf<BattleSoldiersModel>(),
                                    &TypeOf<AbilityModel>(),
                                    &TypeOf<TutorialModel>(),
                                    &TypeOf<VideoPlayerModel>(),
                                });
    return models;
}

TypeList SandBoxSetup::Services() const
{
    // BattleSoldiersModel, AbilityModel, TimeModel and TutorialModel are listed above, but
    // BattleSoldiersService, AbilityService, TimeService and TutorialService are not listed here.
    // Code that runs in the sandbox can use the models, but can't count on those services.
    return {
        &TypeOf<GameInitService>(),
        &TypeOf<LocalizationService>(),
        &TypeOf<CommunicatorService>(),
        &TypeOf<TesselStateService>(),
        &TypeOf<DeviceParamsService>(),
        &TypeOf<SoundService>(),
        &TypeOf<CameraService>(),
        &TypeOf<BackActionService>(),
        &TypeOf<HardwareBackButtonService>(),
        &TypeOf<ArenaService>(),
        &TypeOf<RegisterDeployGridPointService>(),
        &TypeOf<SoldierDeathService>(),
    };
}

TypeList SandBoxSetup::States() const
{
    // InitState has the third place here and the first in SharedSetup::States(). Its id therefore
    // depends on the mode, and a number taken from one mode must not be used in another.
    return {
        &TypeOf<NoneState>(),
        &TypeOf<SandboxState>(),
        &TypeOf<InitState>(),
    };
}

} // namespace Halberd
