/*
 * Holds the lists from which the setups put together a mode, and a helper that places further
 * classes among them. A list holds the addresses of type descriptions, so building one creates no
 * model, service or state. The functions keep no state: each call returns a new list by value,
 * which the caller may extend or filter without touching another setup's. Models() starts from
 * ConfigModels(), so a change to the tables reaches the callers of both, while a change to another
 * list reaches only the setups that ask for that list.
 */
#include "game/app/setup/SharedSetup.h"

#include "base/Error.h"
#include "game/app/lifetime/ApplicationQuitService.h"
#include "game/app/lifetime/GameLifetimeService.h"
#include "game/app/lifetime/MemoryService.h"
#include "game/app/restart/LogStateMachineService.h"
#include "game/app/restart/RestartApplicationService.h"
#include "game/app/scenes/SceneServiceImplementationSwitcher.h"
#include "game/battle/deployment/TeamDeploymentService.h"
#include "game/battle/modules/SoldierDeathService.h"
#include "game/battle/services/ability/AbilityService.h"
#include "game/battle/services/arena/ArenaService.h"
#include "game/battle/services/cinematic/IntroCinematicService.h"
#include "game/battle/services/grid/RegisterDeployGridPointService.h"
#include "game/battle/services/soldiers/BattleSoldiersService.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/LifetimeModel.h"
#include "game/data/application/SceneModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/ArchetypeModels.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/bundles/AssetBundleModel.h"
#include "game/data/cameras/CameraIgnoreAgentModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/connection/NetworkErrorModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/credits/CreditsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/device/DeviceParamsModel.h"
#include "game/data/device/PerformanceModel.h"
#include "game/data/gear/GearCraftingModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/login-rewards/DailyLoginRewardsConfigModel.h"
#include "game/data/login-rewards/LifetimeLoginRewardsConfigModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/moderation/NameRegistrationModel.h"
#include "game/data/moderation/ProfanityCheckerModel.h"
#include "game/data/notifications/NotificationsConfigModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerConfigModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/time/TimeModel.h"
#include "game/data/tracking/CustomPopulationsModel.h"
#include "game/data/tracking/SegmentationModel.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/tutorial/TutorialsConfigModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/data/video/VideoPlayerModel.h"
#include "game/data/weapons/WeaponsConfigModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/flow/states/NewSoldierAvailableInterceptor.h"
#include "game/flow/states/StartupStates.h"
#include "game/kit/toolkit/tooltips/FloatingTextService.h"
#include "game/meta/answers/NetworkCommonResponseService.h"
#include "game/meta/badges/BadgeNotificationService.h"
#include "game/meta/crafting/GearCraftingService.h"
#include "game/meta/find-item/GetFindItemInfoService.h"
#include "game/meta/player-name/PlayerService.h"
#include "game/meta/store/IAPService.h"
#include "game/meta/store/StoreService.h"
#include "game/meta/time/TimeService.h"
#include "game/meta/timeline/TimelineService.h"
#include "game/meta/training/SoldierTrainingService.h"
#include "game/net/bridge/TesselStateService.h"
#include "game/online/moderation/ProfanityCheckerService.h"
#include "game/online/social/SocialStrategyPickHelper.h"
#include "game/presentation/back-action/BackActionService.h"
#include "game/presentation/back-action/HardwareBackButtonService.h"
#include "game/presentation/bundle-fetching/BundlesFetchingService.h"
#include "game/presentation/buttons/ButtonsModel.h"
#include "game/presentation/buttons/ButtonsService.h"
#include "game/presentation/communicator/CommunicatorService.h"
#include "game/presentation/device/DeviceParamsService.h"
#include "game/presentation/device/DynamicResolutionService.h"
#include "game/presentation/device/PerformanceService.h"
#include "game/presentation/localization/LocalizationService.h"
#include "game/presentation/registries/CameraService.h"
#include "game/presentation/registries/CanvasService.h"
#include "game/presentation/registries/PopupService.h"
#include "game/presentation/rendering/CanvasModel.h"
#include "game/presentation/rendering/DynamicResolutionModel.h"
#include "game/presentation/soldier-previews/UISoldierService.h"
#include "game/presentation/sound/AudioConfigModel.h"
#include "game/presentation/sound/SoundService.h"
#include "game/startup/GameInitService.h"
#include "game/tracking/attribution/ThirdPartyTrackingService.h"
#include "game/tutorial/service/TutorialService.h"
#include "game/ui/popups/dialogs/DialogService.h"

#include <algorithm>

namespace Halberd::SharedSetup {

// The order counts: objects are created, reset and updated in it, and a state's place is its id.

TypeList ConfigModels()
{
    // These 22 tables go before the other models in Models() and in the sandbox, so a model that
    // follows is created when the tables already are. A table added here turns up in each setup
    // that calls either function. One that the sandbox must not have belongs in Models() instead,
    // as GuildConfig and SegmentationConfigModel do.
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
    };
}

TypeList Models()
{
    // Starts from a fresh copy of the tables, so the insertion below changes this list alone. The
    // 37 entries that follow bring it to 59, with GuildConfig in place 23, right after
    // CreditsConfigModel.
    TypeList models = ConfigModels();
    // The entries are appended in the order written, which is the order of creation, so a model
    // that reads another while it is created must stand below it. The social model's type is not
    // fixed here: SocialStrategyPickHelper chooses it, as it chooses the social service in
    // Services(), and the two should keep coming from that helper so that they match. The helper
    // returns a reference whose address is kept, so what it refers to has to outlive the list.
    models.insert(models.end(), {
                                    &TypeOf<GuildConfig>(),
                                    &TypeOf<DynamicResolutionModel>(),
                                    &TypeOf<CustomPopulationsModel>(),
                                    &TypeOf<SoldierTrainingModel>(),
                                    &TypeOf<GearCraftingModel>(),
                                    &TypeOf<SegmentationConfigModel>(),
                                    &TypeOf<TesselStateModel>(),
                                    &TypeOf<AssetBundleModel>(),
                                    &TypeOf<SceneModel>(),
                                    &TypeOf<ButtonsModel>(),
                                    &TypeOf<TrackingModel>(),
                                    &TypeOf<LifetimeModel>(),
                                    &TypeOf<LocalizationModel>(),
                                    &TypeOf<PerformanceModel>(),
                                    &TypeOf<UISoldiersModel>(),
                                    &TypeOf<NetworkErrorModel>(),
                                    &TypeOf<CameraModel>(),
                                    &TypeOf<CameraIgnoreAgentModel>(),
                                    &TypeOf<CanvasModel>(),
                                    &SocialStrategyPickHelper::GetSocialModelType(),
                                    &TypeOf<GameInitModel>(),
                                    &TypeOf<NameRegistrationModel>(),
                                    &TypeOf<SegmentationModel>(),
                                    &TypeOf<IAPModel>(),
                                    &TypeOf<BadgeNotificationModel>(),
                                    &TypeOf<PvpModel>(),
                                    &TypeOf<GuildModel>(),
                                    &TypeOf<VideoPlayerModel>(),
                                    &TypeOf<ProfanityCheckerModel>(),
                                    &TypeOf<PlayerModel>(),
                                    &TypeOf<RemotePlayerModel>(),
                                    &TypeOf<DeviceParamsModel>(),
                                    &TypeOf<TimeModel>(),
                                    &TypeOf<BattleSoldiersModel>(),
                                    &TypeOf<AbilityModel>(),
                                    &TypeOf<TeamDeploymentModel>(),
                                    &TypeOf<TutorialModel>(),
                                });
    return models;
}

TypeList Services()
{
    // GameInitService comes first and is therefore created, reset and updated before the other 44,
    // TutorialService after them. To move an entry is to change all three orders at once, even
    // where only one was meant. An entry here serves the setups that call this function. The
    // sandbox names its services itself and has its own order: there BackActionService stands
    // before HardwareBackButtonService, here after it. As in Models(), the helper picks the social
    // entry, and its address is kept in the list.
    return {
        &TypeOf<GameInitService>(),
        &TypeOf<TesselStateService>(),
        &TypeOf<CameraService>(),
        &TypeOf<PopupService>(),
        &TypeOf<DialogService>(),
        &TypeOf<CanvasService>(),
        &TypeOf<CommunicatorService>(),
        &TypeOf<ButtonsService>(),
        &TypeOf<BundlesFetchingService>(),
        &TypeOf<GameLifetimeService>(),
        &TypeOf<LocalizationService>(),
        &TypeOf<SceneServiceImplementationSwitcher>(),
        &TypeOf<MemoryService>(),
        &TypeOf<PerformanceService>(),
        &TypeOf<DynamicResolutionService>(),
        &TypeOf<LogStateMachineService>(),
        &TypeOf<UISoldierService>(),
        &TypeOf<BattleSoldiersService>(),
        &TypeOf<ArenaService>(),
        &TypeOf<RegisterDeployGridPointService>(),
        &TypeOf<SoldierDeathService>(),
        &TypeOf<RestartApplicationService>(),
        &TypeOf<HardwareBackButtonService>(),
        &TypeOf<ApplicationQuitService>(),
        &TypeOf<BackActionService>(),
        &TypeOf<SoldierTrainingService>(),
        &TypeOf<GetFindItemInfoService>(),
        &TypeOf<TeamDeploymentService>(),
        &TypeOf<TimelineService>(),
        &TypeOf<GearCraftingService>(),
        &TypeOf<NetworkCommonResponseService>(),
        &TypeOf<FloatingTextService>(),
        &TypeOf<BadgeNotificationService>(),
        &SocialStrategyPickHelper::GetSocialServiceType(),
        &TypeOf<ThirdPartyTrackingService>(),
        &TypeOf<StoreService>(),
        &TypeOf<IAPService>(),
        &TypeOf<PlayerService>(),
        &TypeOf<ProfanityCheckerService>(),
        &TypeOf<DeviceParamsService>(),
        &TypeOf<TimeService>(),
        &TypeOf<SoundService>(),
        &TypeOf<AbilityService>(),
        &TypeOf<Core::BattleCinematicService>(),
        &TypeOf<TutorialService>(),
    };
}

TypeList States()
{
    // InitState is first, NetworkConnectionState second and BattleState third. A setup that
    // appends, as the QA tool does with QAToolState, leaves these places alone and gets the
    // fourth. A state put in front or between moves those behind it, and their ids with them.
    return {
        &TypeOf<InitState>(),
        &TypeOf<NetworkConnectionState>(),
        &TypeOf<BattleState>(),
    };
}

TypeList Interceptors()
{
    // The sandbox doesn't ask for this list, so neither of the two runs there unless its setup is
    // made to name them.
    return {
        &TypeOf<NewSoldierAvailableInterceptor>(),
        &TypeOf<MissingScreenGuard>(),
    };
}

// Changes `types` in place. With {A, B, C}, anchor B and added {X, Y} the result is {A, B, X, Y,
// C}: the added types keep their own order. A second call with the same anchor and {Z} gives {A,
// B, Z, X, Y, C}, so the later call ends up nearer to the anchor. `added` has to be another list
// than `types`, since it is read while `types` changes.
void InsertAfter(TypeList& types, const TypeInfo& anchor, const TypeList& added)
{
    // Compares addresses, not names. The anchor must be the very object whose address is in the
    // list, as TypeOf gives it, since a copy with the same name wouldn't be found. If the anchor
    // is listed twice, the first place counts.
    const auto found = std::ranges::find(types, &anchor);
    // Checked before the insertion, so a failed call leaves `types` as it was. The check also
    // holds for an empty `added`: a missing anchor throws even when there is nothing to insert. It
    // is needed for the next step too, as there is no position after end().
    if (found == types.end()) {
        throw ArgumentError("The setup lists no " + anchor.Name() + " to insert after");
    }
    // An anchor in the last place makes std::next(found) the end, and the types are simply
    // appended. Otherwise all that stood behind the anchor moves back by the size of `added`. In a
    // list of states that changes ids: one type inserted after InitState moves
    // NetworkConnectionState from the second place to the third and BattleState to the fourth. The
    // insertion may also invalidate iterators into `types` that a caller holds.
    types.insert(std::next(found), added.begin(), added.end());
}

} // namespace Halberd::SharedSetup
