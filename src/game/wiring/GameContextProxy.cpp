#include "game/wiring/GameContextProxy.h"

#include "framework/logging/SharedSymbols.h"
#include "framework/tessel/AbstractContext.h"
#include "game/app/states/ApplicationStateProxyService.h"
#include "game/data/animation/AnimationEventModel.h"
#include "game/data/application/LoadingScreenModel.h"
#include "game/data/bundles/AndroidOBBModel.h"
#include "game/data/bundles/VennicPackUrlModel.h"
#include "game/data/connection/SimulateConnectionErrorModel.h"
#include "game/data/connection/SocialConnectModel.h"
#include "game/data/deployment/PickTeam3DModel.h"
#include "game/data/device/DeviceParamsProviderModel.h"
#include "game/data/find-item/FindItemPvpModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/prompts/PromptModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/ContextualOffersModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/tracking/PopulationsModel.h"
#include "game/meta/enemy-power/ComputeEnemyPowerService.h"
#include "game/meta/guild/PendingGuildCreationController.h"
#include "game/meta/profile/ProfileControllers.h"
#include "game/meta/profile/SocialControllers.h"
#include "game/meta/store/BuyManagerService.h"
#include "game/meta/store/ContextualOfferService.h"
#include "game/meta/upgrades/CheckSoldierUpgradeService.h"
#include "game/net/bridge/TesselStateService.h"
#include "game/net/client/NetworkService.h"
#include "game/presentation/rendering/RenderSettingsModel.h"
#include "game/presentation/rendering/RenderSettingsService.h"
#include "game/presentation/rendering/RenderTextureService.h"
#include "game/presentation/sound/SoundModel.h"
#include "game/wiring/events/GuildEvents.h"
#include "game/wiring/events/PlayerEvents.h"
#include "game/wiring/extensions/BattleExtension.h"
#include "game/wiring/extensions/BattleScriptedEventExtension.h"
#include "game/wiring/extensions/HubExtension.h"
#include "game/wiring/extensions/LeaderboardExtension.h"
#include "game/wiring/extensions/TrackingExtension.h"
#include "game/wiring/extensions/TutorialExtension.h"

namespace Halberd {

namespace {

/// The order counts: services start and update in it, and so do the controllers of one event run.
class GameContext final : public Tessel::AbstractContext
{
    DECLARE_TYPE(GameContext, AbstractContext);

    void Bind() override
    {
        PlugExtensions();
        BindOwnModels();
        BindOwnServices();
        BindOwnControllers();
    }

    void DispatchStartEvents() override { GameAccessor::Dispatch(FireTesselReadyCommand()); }

    void PlugExtensions();
    void BindOwnModels();
    void BindOwnServices();
    void BindOwnControllers();
};

void GameContext::PlugExtensions()
{
    PlugExtension(New<HubExtension>());
    PlugExtension(New<BattleExtension>());
    PlugExtension(New<BattleScriptedEventExtension>());
    PlugExtension(New<TutorialExtension>());
    PlugExtension(New<TrackingExtension>());
    PlugExtension(New<LeaderboardExtension>());
}

void GameContext::BindOwnModels()
{
    BindModel<AndroidOBBModel>();
    BindModel<VennicPackUrlModel>();
    BindModel<PlayerSessionModel>();
    BindModel<LoadingScreenModel>();
    BindModel<DeviceParamsProviderModel>();
    BindModel<SocialConnectModel>();
    BindModel<SoundModel>();
    BindModel<AnimationEventModel>();
    BindModel<ContextualOffersModel>();
    BindModel<RenderSettingsModel>();
    BindModel<PickTeam3DModel>();
    BindModel<PlayerProgressionModel>();
    BindModel<DateModel>();
    BindModel<StoreModel>();
    BindModel<FindItemPvpModel>();
    BindModel<PromptModel>();
    BindModel<PopulationsModel>();
    if (Global<SharedSymbols>().IS_RESTART_ENABLED) {
        BindModel<SimulateConnectionErrorModel>();
    }
}

void GameContext::BindOwnServices()
{
    BindService<NetworkService>();
    BindService<ContextualOfferService>();
    BindService<BuyManagerService>();
    BindService<ComputeEnemyPowerService>();
    BindService<CheckSoldierUpgradeService>();
    BindService<RenderSettingsService>();
    BindService<ApplicationStateProxyService>();
    BindService<RenderTextureService>();
}

void GameContext::BindOwnControllers()
{
    BindController<SelectPortraitController>(PlayerEvent::PORTRAIT);
    BindController<SocialConnectController>(SocialConnectEvent::CONNECT);
    BindController<SocialDisconnectController>(SocialDisconnectEvent::DISCONNECT);
    BindController<ShowProfileController>(ShowProfileEvent::SHOW_PROFILE);
    BindController<PendingGuildCreationController>(PendingGuildCreationEvent::PENDING_GUILD_CREATION);
}

} // namespace

Ref<Tessel::AbstractContext> GameContextProxy::CreateContext()
{
    return New<GameContext>();
}

} // namespace Halberd
