#include "game/app/setup/SandBoxSetup.h"

#include "game/battle/services/arena/ArenaService.h"
#include "game/battle/services/death/SoldierDeathService.h"
#include "game/battle/services/grid/RegisterDeployGridPointService.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/LifetimeModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/ArchetypeModels.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/bundles/AssetBundleModel.h"
#include "game/data/cameras/CameraIgnoreAgentModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/credits/CreditsConfigModel.h"
#include "game/data/device/DeviceParamsModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/items/ItemsConfigModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/login-rewards/DailyLoginRewardsConfigModel.h"
#include "game/data/login-rewards/LifetimeLoginRewardsConfigModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/notifications/NotificationsConfigModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerConfigModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/time/TimeModel.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/tutorial/TutorialsConfigModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/data/video/VideoPlayerModel.h"
#include "game/data/weapons/WeaponsConfigModel.h"
#include "game/flow/states/StartupStates.h"
#include "game/net/bridge/TesselStateService.h"
#include "game/presentation/back-action/BackActionService.h"
#include "game/presentation/back-action/HardwareBackButtonService.h"
#include "game/presentation/buttons/ButtonsModel.h"
#include "game/presentation/communicator/CommunicatorService.h"
#include "game/presentation/device/DeviceParamsService.h"
#include "game/presentation/localization/LocalizationService.h"
#include "game/presentation/registries/CameraService.h"
#include "game/presentation/sound/AudioConfigModel.h"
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
    return {
        &TypeOf<ConstantsConfigModel>(),
        &TypeOf<ItemsConfigModel>(),
        &TypeOf<PlayerConfigModel>(),
        &TypeOf<ObjectivesConfigModel>(),
        &TypeOf<CampaignsConfigModel>(),
        &TypeOf<OrdersConfigModel>(),
        &TypeOf<LootTablesConfigModel>(),
        &TypeOf<UnlockablesConfigModel>(),
        &TypeOf<WeaponsConfigModel>(),
        &TypeOf<GearsConfigModel>(),
        &TypeOf<SoldiersConfigModel>(),
        &TypeOf<ArchetypesConfigModel>(),
        &TypeOf<BattlesConfigModel>(),
        &TypeOf<GridsConfigModel>(),
        &TypeOf<ArenaConfigModel>(),
        &TypeOf<GuildsConfigModel>(),
        &TypeOf<TutorialsConfigModel>(),
        &TypeOf<NotificationsConfigModel>(),
        &TypeOf<DailyLoginRewardsConfigModel>(),
        &TypeOf<LifetimeLoginRewardsConfigModel>(),
        &TypeOf<AudioConfigModel>(),
        &TypeOf<CreditsConfigModel>(),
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
    };
}

TypeList SandBoxSetup::Services() const
{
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
    return {
        &TypeOf<NoneState>(),
        &TypeOf<SandboxState>(),
        &TypeOf<InitState>(),
    };
}

} // namespace Halberd
