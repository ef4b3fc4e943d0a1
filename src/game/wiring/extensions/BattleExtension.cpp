/*
 * Connects the events of a battle, from its preparation to the claim of PvP milestone rewards, to
 * the controllers that carry them out, and adds the services that work during it. The models of
 * the battle itself, such as BattleModel and OrdersModel, are bound by HubExtension, and
 * BattleCinematicModel by BattleScriptedEventExtension. A context built from extensions therefore
 * gets the full set only from all three together.
 */
#include "game/wiring/extensions/BattleExtension.h"

#include "game/battle/controllers/BattleControlControllers.h"
#include "game/battle/controllers/ExtraLifeControllers.h"
#include "game/battle/controllers/MissionControllers.h"
#include "game/battle/controllers/OrderControllers.h"
#include "game/battle/controllers/PvpControllers.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/deploy/BattleDeployService.h"
#include "game/battle/services/observers/ObserverService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/battle/services/template/BattleTemplateService.h"
#include "game/data/player/RewardModel.h"
#include "game/flow/events/BattleEvents.h"
#include "game/flow/events/NetworkEvent.h"
#include "game/flow/events/OrderEvents.h"
#include "game/flow/events/PvpEvents.h"

namespace Halberd {

void BattleExtension::BindExtensionModels()
{
    BindModel<RewardModel>();
}

void BattleExtension::BindExtensionControllers()
{
    // No event occurs twice in this list, so each has one controller from here and the order of
    // the lines does not decide what runs first.
    BindController<RegisterExtraLifeController>(ExtraLifeEvent::REGISTER_EXTRALIFE);
    BindController<RemoveExtraLifeController>(ExtraLifeEvent::REMOVE_EXTRALIFE);
    BindController<InitializeOrderSelectionController>(OrderEvent::INIT_SELECTION);
    BindController<LockOrderController>(OrderBoolEvent::ORDER_LOCK);
    BindController<ChangeOrderStateController>(OrderStateEvent::CHANGE_STATE);
    // One controller class serves both steps of targeting: validating a target and setting it each
    // run SetOrderTargetController. A change to that class affects both events.
    BindController<SetOrderTargetController>(OrderTargetSelectionChangeEvent::VALIDATE_TARGET);
    BindController<SetOrderTargetController>(OrderTargetSelectionChangeEvent::SET_TARGET);
    BindController<StartOrderTacticController>(OrderTacticEvent::START_TACTIC);
    BindController<GiveUpBattleController>(GamePauseEvent::GIVE_UP_EVENT);
    BindController<RegisterCoverDeploymentController>(RegisterCoverEvent::REGISTER_COVER);
    BindController<BattleInitializationController>(BattleEvent::INITIALIZE_BATTLE);
    // Campaign missions and event missions have separate controllers for each of two steps,
    // prepare and play. For example, EVENT_PREPARE runs EventMissionPrepareController and
    // EVENT_PLAY runs EventMissionPlayController. The guild's two ids of NetworkEvent, GUILD_ENTER
    // and GUILD_PLAY, are bound in HubExtension.
    BindController<MissionPrepareController>(NetworkEvent::MISSION_PREPARE);
    BindController<EventMissionPrepareController>(NetworkEvent::EVENT_PREPARE);
    BindController<CampaignMissionPlayController>(NetworkEvent::MISSION_PLAY);
    BindController<EventMissionPlayController>(NetworkEvent::EVENT_PLAY);
    BindController<EnterPvpMatchmakingController>(NetworkEvent::PVP_ENTER);
    BindController<PvpPlayController>(NetworkEvent::PVP_PLAY);
    BindController<ClaimPvpMilestoneRewardsController>(ClaimPvpMilestoneRewardEvent::PVP_MILESTONE_COLLECT);
}

void BattleExtension::BindExtensionServices()
{
    // Services start and update in the order of their binding, so the pause service comes before
    // the other four in every update.
    BindService<BattlePauseService>();
    BindService<ObserverService>();
    BindService<BattleDeployService>();
    BindService<BattleTemplateService>();
    BindService<BattleCinematicService>();
}

} // namespace Halberd
