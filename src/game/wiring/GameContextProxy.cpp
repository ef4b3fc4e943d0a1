/*
 * Assembles the game's context: the extensions, models, services and controllers that the
 * framework runs the game with. CreateContext hands out a GameContext as its abstract base, and
 * the overrides of Bind and DispatchStartEvents do the work from there. Bind plugs the extensions
 * before it adds the context's own models, services and controllers, and controllers are tied to
 * the event values that trigger them. A few bindings depend on the application mode or on a shared
 * symbol, which are read while binding, so a later change does not alter a context already bound.
 */
#include "game/wiring/GameContextProxy.h"

#include "engine/logging/SharedSymbols.h"
#include "framework/tessel/AbstractContext.h"
#include "game/battle/controllers/CinematicControllers.h"
#include "game/battle/services/recap/SaveBattleRecapService.h"
#include "game/data/animation/AnimationEventModel.h"
#include "game/data/application/ApplicationModel.h"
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
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/events/BattleEvents.h"
#include "game/flow/events/BuyEvent.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/events/PlayerEvents.h"
#include "game/flow/events/RenderingEvents.h"
#include "game/flow/events/SettingsEvents.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/meta/enemy-power/ComputeEnemyPowerService.h"
#include "game/meta/guild/PendingGuildCreationController.h"
#include "game/meta/persistence/ModelPersistenceController.h"
#include "game/meta/profile/ProfileControllers.h"
#include "game/meta/profile/SocialControllers.h"
#include "game/meta/settings/ApplicationStateControllers.h"
#include "game/meta/settings/AudioVolumeControllers.h"
#include "game/meta/settings/ChangeQualitySettingsController.h"
#include "game/meta/settings/RenderingControllers.h"
#include "game/meta/store/BuyController.h"
#include "game/meta/store/BuyManagerService.h"
#include "game/meta/store/ContextualOfferService.h"
#include "game/meta/tutorial/CompleteLocalTutorialController.h"
#include "game/meta/upgrades/CheckSoldierUpgradeService.h"
#include "game/net/bridge/TesselStateService.h"
#include "game/net/client/NetworkService.h"
#include "game/presentation/cutout-mask/CutoutMaskModel.h"
#include "game/presentation/rendering/RenderSettingsModel.h"
#include "game/presentation/rendering/RenderSettingsService.h"
#include "game/presentation/rendering/RenderTextureService.h"
#include "game/presentation/sound/SoundModel.h"
#include "game/tracking/NetworkConnectionErrorTrackingService.h"
#include "game/ui/info-tooltips/InfoToolTipService.h"
#include "game/wiring/extensions/BattleExtension.h"
#include "game/wiring/extensions/BattleScriptedEventExtension.h"
#include "game/wiring/extensions/HubExtension.h"
#include "game/wiring/extensions/LeaderboardExtension.h"
#include "game/wiring/extensions/ManualSetupExtension.h"
#include "game/wiring/extensions/NotchDetectionContextExtension.h"
#include "game/wiring/extensions/TrackingExtension.h"
#include "game/wiring/extensions/TutorialExtension.h"

namespace Halberd {

namespace {

/// The order counts: services start and update in it, and so do the controllers of one event run.
class GameContext final : public Tessel::AbstractContext
{
    DECLARE_TYPE(GameContext, AbstractContext);

    // Moving a call here, or a line within the functions it calls, changes the start, update or
    // run order and not just the layout of the code.
    void Bind() override
    {
        PlugExtensions();
        BindOwnModels();
        BindOwnServices();
        BindOwnControllers();
    }

    // Announces readiness through the same global dispatch that the UI uses for its commands, so
    // what answers this command has to be bound by then.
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
    PlugExtension(New<NotchDetectionContextExtension>());
    // The mode comes from a static call, so it can be asked before any model of this context is
    // bound.
    if (ApplicationModel::Mode() == ApplicationMode::QATOOL) {
        PlugExtension(New<ManualSetupExtension>());
    }
}

void GameContext::BindOwnModels()
{
    BindModel<AndroidOBBModel>();
    BindModel<VennicPackUrlModel>();
    // WeaponPresenter keeps handles to this model and to PlayerProgressionModel, so the weapon
    // change screen depends on both bindings.
    BindModel<PlayerSessionModel>();
    BindModel<LoadingScreenModel>();
    BindModel<DeviceParamsProviderModel>();
    BindModel<SocialConnectModel>();
    BindModel<SoundModel>();
    BindModel<AnimationEventModel>();
    BindModel<ContextualOffersModel>();
    BindModel<RenderSettingsModel>();
    BindModel<PickTeam3DModel>();
    BindModel<CutoutMaskModel>();
    BindModel<PlayerProgressionModel>();
    BindModel<DateModel>();
    BindModel<StoreModel>();
    BindModel<FindItemPvpModel>();
    BindModel<PromptModel>();
    BindModel<PopulationsModel>();
    // The same condition guards SimulateConnectionErrorController in BindOwnControllers, so that
    // the model and its controller are bound together or not at all. Change both places together.
    if (Global<SharedSymbols>().IS_RESTART_ENABLED) {
        BindModel<SimulateConnectionErrorModel>();
    }
}

// NetworkService comes first, so it starts and updates ahead of the other services in this list,
// and NetworkConnectionErrorTrackingService comes after all of them. A new service belongs after
// those whose work of the same frame it relies on.
void GameContext::BindOwnServices()
{
    BindService<NetworkService>();
    BindService<ContextualOfferService>();
    BindService<BuyManagerService>();
    BindService<SaveBattleRecapService>();
    BindService<ComputeEnemyPowerService>();
    BindService<CheckSoldierUpgradeService>();
    BindService<RenderSettingsService>();
    BindService<ApplicationStateProxyService>();
    BindService<RenderTextureService>();
    BindService<InfoToolTipService>();
    BindService<NetworkConnectionErrorTrackingService>();
}

// Each line ties one event value to one controller type, and an event value without a line
// triggers nothing from this list. No value appears twice here, so the order among these lines
// decides nothing by itself; it matters only against controllers bound to the same event
// elsewhere, such as in an extension.
void GameContext::BindOwnControllers()
{
    BindController<NetworkStateController>(NetworkStateEvent::CHANGE_STATE);
    BindController<SetEnableCinematicController>(EnableGameSettingEvent::ENABLE_CINEMATIC);
    BindController<AddCinematicFlashController>(CinematicFlashEvent::ADD_CINEMATIC_FLASH);
    BindController<BattleCinematicController>(Events::BattleCinematicEvent::SET_ORDER_CINEMATIC_CAMERA_DATA);
    // One controller type serves both directions of the fade, so it needs both lines: without the
    // second, a FADE_OUT would not reach it.
    BindController<BattleFadeController>(BattleFadeEvent::FADE_IN);
    BindController<BattleFadeController>(BattleFadeEvent::FADE_OUT);
    BindController<RenderSettingsController>(RenderSettingsEvent::UPDATE_RENDER_SETTINGS);
    BindController<UpdateSfxVolumeController>(UpdateAudioVolumeEvent::UPDATE_SFX);
    BindController<UpdateMusicVolumeController>(UpdateAudioVolumeEvent::UPDATE_MUSIC);
    BindController<SetModelGameReadyController>(AbstractGameStateModelEvent::SET_MODEL_GAME_READY);
    BindController<SetPopulationController>(PopulationEvent::SET_POPULATION);
    BindController<SelectPortraitController>(PlayerEvent::PORTRAIT);
    BindController<SocialConnectController>(SocialConnectEvent::CONNECT);
    BindController<SocialDisconnectController>(SocialDisconnectEvent::DISCONNECT);
    BindController<ShowProfileController>(ShowProfileEvent::SHOW_PROFILE);
    BindController<BuyController>(BuyEvent::TRIGGER_BUY_EVENT);
    BindController<PendingGuildCreationController>(PendingGuildCreationEvent::PENDING_GUILD_CREATION);
    // The two ways of completing the forced tutorial are values of one event type but go to
    // different controllers, so swapping the values would still compile.
    BindController<CompleteLocalTutorialController>(TutorialCompleteEvent::COMPLETE_FORCED_TUTORIAL);
    BindController<CompleteLocalTutorialPrematureController>(TutorialCompleteEvent::COMPLETE_FORCED_TUTORIAL_PREMATURE);
    // Registering and withdrawing a mask go to the same controller, which has to tell them apart
    // by the event.
    BindController<CutoutMaskController>(CutoutMaskEvent::REGISTER);
    BindController<CutoutMaskController>(CutoutMaskEvent::WITHDRAW);
    // Both the request to set the quality and the result that answers it arrive at this
    // controller.
    BindController<ChangeQualitySettingsController>(ChangeQualitySettingsEvent::SET_QUALITY_SETTINGS);
    BindController<ChangeQualitySettingsController>(ChangeQualitySettingsEvent::QUALITY_SETTINGS_RESULT);
    // One controller handles all saving and restoring, told apart by the event value, so a new
    // kind of stored data needs its own lines here as well as its handling there. Saves and
    // restores do not pair up one to one: SAVE_PURCHASED_OFFER and SAVE_PURCHASED_LOOT share
    // RESTORE_PURCHASED_OFFER_AND_LOOTS, while the PvE session and the soldier selection have only
    // a restore in this list.
    BindController<ModelPersistenceController>(ModelPersistenceEvent::SAVE_PURCHASED_OFFER_COUNT);
    BindController<ModelPersistenceController>(ModelPersistenceEvent::RESTORE_PURCHASED_OFFER_COUNT);
    BindController<ModelPersistenceController>(ModelPersistenceEvent::RESTORE_BATTLE_RESULT);
    BindController<ModelPersistenceController>(ModelPersistenceEvent::SAVE_BATTLE_RESULT);
    BindController<ModelPersistenceController>(ModelPersistenceEvent::RESTORE_BATTLE_REWARD);
    BindController<ModelPersistenceController>(ModelPersistenceEvent::SAVE_BATTLE_REWARD);
    BindController<ModelPersistenceController>(ModelPersistenceEvent::RESTORE_PVE_SESSION);
    BindController<ModelPersistenceController>(ModelPersistenceEvent::RESTORE_SOLDIER_SELECTION);
    BindController<ModelPersistenceController>(ModelPersistenceEvent::RESTORE_PURCHASED_OFFER_AND_LOOTS);
    BindController<ModelPersistenceController>(ModelPersistenceEvent::SAVE_PURCHASED_OFFER);
    BindController<ModelPersistenceController>(ModelPersistenceEvent::SAVE_PURCHASED_LOOT);
    BindController<ModelPersistenceController>(ModelPersistenceEvent::SAVE_GACHA_SEQUENCE);
    BindController<ModelPersistenceController>(ModelPersistenceEvent::RESTORE_GACHA_SEQUENCE);
    BindController<ModelPersistenceController>(ModelPersistenceEvent::SAVE_EVENT_SESSION);
    BindController<ModelPersistenceController>(ModelPersistenceEvent::RESTORE_EVENT_SESSION);
    // Must match the condition around SimulateConnectionErrorModel in BindOwnModels.
    if (Global<SharedSymbols>().IS_RESTART_ENABLED) {
        BindController<SimulateConnectionErrorController>(SimulateConnectionErrorEvent::SIMULATE_CONNECTION_ERROR);
    }
}

} // namespace

// GameContext is local to this source file, so other code gets it only through this call and only
// as an AbstractContext. Every call makes a new context, with nothing shared between two of them
// here.
Ref<Tessel::AbstractContext> GameContextProxy::CreateContext()
{
    return New<GameContext>();
}

} // namespace Halberd
