/*
 * Hands out one hard-wired context that binds its services, models and controllers itself and
 * plugs in no extension. CreateContext makes the context, its Bind fills it in three steps, and
 * DispatchStartEvents then has one command to send. The lists overlap with those of the extensions
 * but do not come from them, so a binding added to BattleExtension or HubExtension does not reach
 * this context until it is added here too.
 */
#include "game/wiring/StandaloneContextProxy.h"

#include "framework/tessel/AbstractContext.h"
#include "game/battle/controllers/ExtraLifeControllers.h"
#include "game/battle/controllers/SandboxControllers.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/observers/ObserverService.h"
#include "game/battle/services/template/BattleTemplateService.h"
#include "game/data/animation/AnimatorInfoModel.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/LoadingScreenModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/ArchetypeModels.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/battle/SoldiersModel.h"
#include "game/data/bundles/VennicPackUrlModel.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/constants/ConstantModel.h"
#include "game/data/debug/SandboxModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/device/DeviceParamsProviderModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/items/ItemsModel.h"
#include "game/data/orders/SoldierOrdersModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pools/DeployedAgentModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/flow/events/BattleEvents.h"
#include "game/flow/events/RenderingEvents.h"
#include "game/flow/events/ToolEvents.h"
#include "game/meta/settings/RenderingControllers.h"
#include "game/net/bridge/TesselStateService.h"
#include "game/presentation/rendering/LightingModel.h"
#include "game/presentation/rendering/RenderSettingsModel.h"
#include "game/presentation/rendering/RenderSettingsService.h"
#include "game/presentation/sound/SoundModel.h"

namespace Halberd {

namespace {

/// The order counts: services start and update in it, and so do the controllers of one event run.
class StandaloneContext final : public Tessel::AbstractContext
{
    DECLARE_TYPE(StandaloneContext, AbstractContext);

    void Bind() override
    {
        // Services are bound before models, and models before controllers. Moving a step changes
        // what is already bound when the later ones run.
        BindOwnServices();
        BindOwnModels();
        BindOwnControllers();
    }

    // The ready command is the one start event of this context; anything else that should happen
    // at the start has to react to it or be dispatched here as well.
    void DispatchStartEvents() override { GameAccessor::Dispatch(FireTesselReadyCommand()); }

    void BindOwnServices();
    void BindOwnModels();
    void BindOwnControllers();
};

void StandaloneContext::BindOwnServices()
{
    // ObserverService, BattleCinematicService and BattleTemplateService are also bound by
    // BattleExtension, which puts the template service before the cinematic one. Here the
    // cinematic service starts and updates first, so code that relies on the order of these two
    // meets both.
    BindService<RenderSettingsService>();
    BindService<ObserverService>();
    BindService<BattleCinematicService>();
    BindService<BattleTemplateService>();
}

void StandaloneContext::BindOwnModels()
{
    // Fourteen of these models are bound by HubExtension as well, among them SoldiersModel,
    // BattleModel and EventModel. UIModel, BattleCinematicModel and ApplicationModel are found in
    // the tutorial, scripted-event and tracking extensions.
    BindModel<ItemsModel>();
    BindModel<ApplicationModel>();
    BindModel<VennicPackUrlModel>();
    BindModel<DeviceParamsProviderModel>();
    BindModel<SoldiersModel>();
    BindModel<ArenaModel>();
    BindModel<BattleModel>();
    BindModel<TacticalDeployModel>();
    BindModel<GameLoggerModel>();
    BindModel<SandboxModel>();
    BindModel<ConstantModel>();
    BindModel<LoadingScreenModel>();
    BindModel<LightingModel>();
    BindModel<OrdersModel>();
    BindModel<SoldierOrdersModel>();
    BindModel<ArchetypeModel>();
    BindModel<AnimatorInfoModel>();
    BindModel<DeployedAgentModel>();
    BindModel<RenderSettingsModel>();
    BindModel<PlayerSessionModel>();
    BindModel<PlayerProgressionModel>();
    BindModel<BattleCinematicModel>();
    BindModel<SoundModel>();
    BindModel<UIModel>();
    BindModel<EventModel>();
}

void StandaloneContext::BindOwnControllers()
{
    BindController<RenderSettingsController>(RenderSettingsEvent::UPDATE_RENDER_SETTINGS);
    // The same two pairs of event and controller stand in BattleExtension; a change to one of them
    // belongs in both places.
    BindController<RegisterExtraLifeController>(ExtraLifeEvent::REGISTER_EXTRALIFE);
    BindController<RemoveExtraLifeController>(ExtraLifeEvent::REMOVE_EXTRALIFE);
    BindController<StartScenarioController>(SandboxScenarioEvent::START_SCENARIO);
    BindController<StopScenarioController>(SandboxScenarioEvent::STOP_SCENARIO);
    BindController<SelectSandboxTemplateController>(SandboxTemplateEvent::SPAWN_TEMPLATE);
}

} // namespace

Ref<Tessel::AbstractContext> StandaloneContextProxy::CreateContext()
{
    // Each call makes a new context and keeps no reference to it here. The concrete type is local
    // to this source file, so callers can use it only through AbstractContext.
    return New<StandaloneContext>();
}

} // namespace Halberd
