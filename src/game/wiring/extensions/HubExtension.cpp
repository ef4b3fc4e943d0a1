/*
 * Sets up the meta-game as a table of bindings: the models that hold its state, one list that maps
 * events to controllers, and two services. An event that is dispatched selects its controllers by
 * its id, so this list is the place to look up what a button or a reply of the hub sets off. It
 * also supplies models that battles share, since BattleExtension binds just RewardModel. Order
 * matters where one event has several controllers, which in this list is true of SELECT_SOLDIER
 * alone.
 */
#include "game/wiring/extensions/HubExtension.h"

#include "game/battle/controllers/MissionControllers.h"
#include "game/battle/controllers/OrderControllers.h"
#include "game/battle/controllers/PvpControllers.h"
#include "game/battle/deployment/controllers/PickTeamControllers.h"
#include "game/data/animation/AnimatorInfoModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/ArchetypeModels.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/battle/SoldiersModel.h"
#include "game/data/campaigns/CampaignModel.h"
#include "game/data/connection/ConnectionModel.h"
#include "game/data/constants/ConstantModel.h"
#include "game/data/credits/CreditsModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/items/ItemsModel.h"
#include "game/data/login-rewards/DailyLoginModel.h"
#include "game/data/loot/LootTableModel.h"
#include "game/data/mail/MailBoxModel.h"
#include "game/data/motd/MOTDModel.h"
#include "game/data/objectives/ObjectiveEventsModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/orders/SoldierOrdersModel.h"
#include "game/data/pools/DeployedAgentModel.h"
#include "game/data/profiles/ProfileModels.h"
#include "game/data/unlockables/UnlockableModel.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/events/HubEvents.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/events/OrderEvents.h"
#include "game/flow/events/PlayerEvents.h"
#include "game/flow/events/PvpEvents.h"
#include "game/flow/events/RenderingEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/events/StoreEvents.h"
#include "game/meta/campaigns/CampaignRewardControllers.h"
#include "game/meta/campaigns/UpdateProgressionController.h"
#include "game/meta/collection/SoldierCollectionControllers.h"
#include "game/meta/events/EventControllers.h"
#include "game/meta/gacha/GachaSequenceService.h"
#include "game/meta/guild/GuildApplicationControllers.h"
#include "game/meta/guild/GuildEditionControllers.h"
#include "game/meta/guild/GuildMemberControllers.h"
#include "game/meta/guild/GuildRequestControllers.h"
#include "game/meta/guild/GuildSearchControllers.h"
#include "game/meta/guild/GuildSortControllers.h"
#include "game/meta/hub/GetHubInfoController.h"
#include "game/meta/inventory/GetInventoryInfoController.h"
#include "game/meta/mail/MailControllers.h"
#include "game/meta/objectives/ObjectiveControllers.h"
#include "game/meta/orders/UnlockOrderRankController.h"
#include "game/meta/persistence/ModelPersistenceController.h"
#include "game/meta/profile/ProfileControllers.h"
#include "game/meta/pvp/GuildPvpControllers.h"
#include "game/meta/pvp/UpdatePvpDataController.h"
#include "game/meta/rewards/ClaimDailyLoginController.h"
#include "game/meta/settings/MOTDControllers.h"
#include "game/meta/settings/RenderingControllers.h"
#include "game/meta/soldiers/EquipDummyWeaponController.h"
#include "game/meta/soldiers/MarkNewAvailableSoldierPopupAsReadController.h"
#include "game/meta/soldiers/SelectSoldierController.h"
#include "game/meta/soldiers/SoldierRankControllers.h"
#include "game/meta/soldiers/TrainSoldierController.h"
#include "game/meta/soldiers/WeaponControllers.h"
#include "game/meta/store/BuyQuickItemController.h"
#include "game/meta/store/GetStoreInfoController.h"
#include "game/meta/store/PostContextualOfferController.h"
#include "game/meta/time/ModifyLocalResetDateController.h"
#include "game/online/motd/MOTDService.h"
#include "game/presentation/materials/MaterialModel.h"
#include "game/presentation/rendering/LightingModel.h"

namespace Halberd {

// Half of these 28 models are bound by StandaloneContext too, which does not use this extension. A
// new model that code common to both needs has to be added to both lists, or it is absent from one
// of the two contexts.
void HubExtension::BindExtensionModels()
{
    BindModel<ItemLocatorModel>();
    // The player's own profile and that of another user are two model types, so both can be bound
    // at once. Their events are split the same way near the end of the controllers' list.
    BindModel<PlayerProfileModel>();
    BindModel<AnotherUserPlayerProfileModel>();
    BindModel<MOTDModel>();
    BindModel<ConnectionModel>();
    BindModel<SoldiersModel>();
    BindModel<OrdersModel>();
    BindModel<SoldierOrdersModel>();
    BindModel<ItemsModel>();
    // The battle's state is bound with the hub and not in BattleExtension. Taking BattleModel or
    // TacticalDeployModel out of this list would remove it from battles as well, unless another
    // extension binds it.
    BindModel<BattleModel>();
    BindModel<TacticalDeployModel>();
    BindModel<CampaignModel>();
    BindModel<LootTableModel>();
    BindModel<EventModel>();
    BindModel<UnlockableModel>();
    BindModel<ObjectiveModel>();
    BindModel<AnimatorInfoModel>();
    BindModel<DailyLoginModel>();
    BindModel<MailBoxModel>();
    BindModel<ArchetypeModel>();
    BindModel<DeployedAgentModel>();
    BindModel<ObjectiveEventsModel>();
    BindModel<ArenaModel>();
    BindModel<MaterialModel>();
    BindModel<GameLoggerModel>();
    BindModel<ConstantModel>();
    BindModel<CreditsModel>();
    BindModel<LightingModel>();
}

void HubExtension::BindExtensionControllers()
{
    // The tutorial has its own event and its own controller for the hub's information. Whoever
    // dispatches chooses between the two by the id: HUB_GET_INFO never reaches
    // TutorialGetHubInfoController through these bindings.
    BindController<GetHubInfoController>(HubEvent::HUB_GET_INFO);
    BindController<TutorialGetHubInfoController>(HubEvent::TUTORIAL_HUB_GET_INFO);
    BindController<SelectSoldierController>(SoldierEvent::SELECT_SOLDIER);
    // The second controller of SELECT_SOLDIER. It has to stay below SelectSoldierController,
    // because the controllers of one event run in the order of their binding: first the selection
    // is handled, then the persistence step runs. With the lines swapped, that step would run
    // before the new selection had been dealt with.
    BindController<ModelPersistenceController>(SoldierEvent::SELECT_SOLDIER);
    BindController<UnlockOrderRankController>(UnlockOrderRankEvent::UNLOCK_RANK);
    BindController<SelectOrderIndexController>(SelectOrderIndexEvent::SELECT_ORDER_INDEX);
    BindController<SelectOrderTacticController>(SelectOrderTacticEvent::TACTIC_SELECTION);
    BindController<SoldierOrdersController>(SoldierOrdersEvent::FILL_TRACKING);
    // The ids of SoldierNetworkEvent each have a controller of their own for unlocking, rank and
    // gear level. Training stands between them but uses another event type,
    // SoldierTrainingNetworkEvent, so a listener to one type does not cover all the ways to
    // improve a soldier.
    BindController<UnlockSoldierController>(SoldierNetworkEvent::UNLOCK_SOLDIER);
    BindController<UpgradeSoldierRankController>(SoldierNetworkEvent::UPGRADE_SOLDIER_RANK);
    BindController<TrainSoldierController>(SoldierTrainingNetworkEvent::TRAIN_SOLDIER);
    BindController<UpgradeSoldierGearLevelController>(SoldierNetworkEvent::UPGRADE_GEAR_LEVEL);
    BindController<UnlockWeaponController>(SoldierWeaponNetworkEvent::UNLOCK_WEAPON);
    // Equipping a real weapon and equipping a dummy one are separate ids with separate
    // controllers. SELECT_WEAPON further down is a third case, of the type WeaponEvent, and runs
    // neither of them.
    BindController<EquipWeaponController>(SoldierWeaponNetworkEvent::EQUIP_WEAPON);
    BindController<EquipDummyWeaponController>(SoldierWeaponNetworkEvent::EQUIP_DUMMY_WEAPON);
    BindController<MarkNewAvailableSoldierPopupAsReadController>(SoldierEvent::MARK_POPUP_AS_READ);
    BindController<GetInventoryInfoController>(ItemEvent::GET_INVENTORY_INFO);
    BindController<SelectWeaponController>(WeaponEvent::SELECT_WEAPON);
    // Sorting and filtering are bound per screen, not per operation. For example, SORT_COLLECTION
    // runs SortPlayerSoldierCollectionController, while SORT_PICK_TEAM runs
    // SortPlayerSoldierPickTeamController and leaves the controller of the collection alone. A new
    // screen needs its own id and controller to keep this separation.
    BindController<SortPlayerSoldierCollectionController>(SortPlayerSoldiersEvent::SORT_COLLECTION);
    BindController<FilterPlayerSoldierCollectionController>(FilterPlayerSoldiersEvent::FILTER_COLLECTION);
    BindController<FilterSoldierToUpgradeCollectionController>(FilterPlayerSoldiersEvent::FILTER_UPGRADE_COLLECTION);
    BindController<FilterSoldierPickTeamController>(FilterPlayerSoldiersEvent::FILTER_PICK_TEAM);
    BindController<SortPlayerSoldierPickTeamController>(SortPlayerSoldiersEvent::SORT_PICK_TEAM);
    BindController<PickTeamController>(PickTeamEvent::PICK_TEAM);
    BindController<PickOrderController>(PickOrderEvent::PICK_ORDERS);
    BindController<UpdateSoldierCollectionForGameModeController>(GameModeEvent::UPDATE_SOLDIER_COLLECTION);
    // With SELECT_SOLDIER above, ModelPersistenceController now answers three events. A change to
    // it has to hold for a selected soldier, a target mission and a PvE session alike.
    BindController<ModelPersistenceController>(ModelPersistenceEvent::SAVE_TARGET_MISSION);
    BindController<ModelPersistenceController>(ModelPersistenceEvent::SAVE_PVE_SESSION);
    BindController<ResetMissionProgressionAnimationController>(CampaignEvent::RESET_PROGRESSION_ANIMATION);
    BindController<UpdateProgressionController>(CampaignProgressionEvent::UPDATE_PROGRESSION);
    BindController<ResetMissionDailyCompletionController>(CampaignEvent::RESET_MISSION_DAILY_COMPLETION);
    BindController<PickChapterRewardController>(CampaignEvent::PICK_CHAPTER_REWARD);
    // The name UPDATE_PROGRESSION exists in two event types. CampaignProgressionEvent leads to
    // UpdateProgressionController, and EventProgressionEvent to this one, so the type in front of
    // the id decides which progression is updated.
    BindController<UpdateEventProgressionController>(EventProgressionEvent::UPDATE_PROGRESSION);
    BindController<GetEventInfoController>(EventEvent::EVENT_INFO);
    BindController<ClaimEventRewardController>(EventClaimRewardEvent::EVENT_CLAIM_REWARD);
    BindController<GetObjectiveInfoController>(ObjectiveEvent::OBJECTIVE_INFO);
    BindController<GetObjectiveEventsController>(ObjectiveEvent::OBJECTIVE_EVENTS);
    BindController<ClaimObjectiveController>(ObjectiveClaimEvent::OBJECTIVE_CLAIM);
    BindController<BuyQuickItemController>(ItemEvent::BUY_QUICK_ITEM);
    BindController<BuyEventEnergyController>(EventEvent::BUY_ENERGY);
    BindController<ClaimDailyLoginController>(DailyLoginEvent::DAILY_LOGIN_CLAIM);
    BindController<GetMailBoxInfoController>(MailBoxEvent::GET_MAIL_BOX_INFO);
    BindController<GetMailInfoController>(MailEvent::GET_MAIL_INFO);
    // Claiming the reward of one mail and claiming all of them are two ids with two controllers. A
    // rule that should hold for both has to be met in both classes or in code that they share.
    BindController<ClaimMailRewardController>(MailEvent::MAIL_CLAIM_REWARD);
    BindController<ClaimAllMailRewardController>(MailEvent::MAIL_CLAIM_ALL_REWARD);
    BindController<SetMailReadController>(MailEvent::SET_MAIL_READ);
    BindController<ModifyLocalResetDateController>(DateEvent::MODIFY_LOCAL_RESET);
    BindController<UpdatePvpDataController>(PvpEvent::PVP_GET_INFO);
    BindController<GetGuildInfoController>(GuildReferenceNetworkEvent::GET_GUILD_INFO);
    BindController<GetGuildPvpInfoController>(GuildPvpEvent::GET_GUILD_PVP_INFO);
    // Guild assignments follow the same two steps as the missions in BattleExtension, prepare and
    // then play, but with ids of GuildPvpEvent. The spelling of these ids is part of their names,
    // so a search for the usual spelling misses them.
    BindController<GuildPvpAssignmentPrepareController>(GuildPvpEvent::ASSIGNEMENT_PREPARE);
    BindController<GuildPvpAssignmentPlayController>(GuildPvpEvent::ASSIGNEMENT_PLAY);
    // Simulated missions have their own events and do not pass through the prepare and play
    // controllers that BattleExtension binds. Campaign and event missions are again kept apart,
    // with one controller each.
    BindController<SimulateController>(SimulateNetworkEvent::SIMULATE_CAMPAIGN_MISSION);
    BindController<SimulateEventController>(SimulateNetworkEvent::SIMULATE_EVENT_MISSION);
    BindController<ResetPvPOpponentListController>(PvpEvent::RESET_OPPONENTS);
    BindController<CheckGuildPvpMatchmaking>(GuildPvpEvent::CHECK_MATCHMAKING);
    // These two ids come from NetworkEvent, whose other bound ids, such as PVP_ENTER and PVP_PLAY,
    // are in BattleExtension. The guild's matchmaking check just above belongs to GuildPvpEvent
    // instead.
    BindController<GuildPvpEnterController>(NetworkEvent::GUILD_ENTER);
    BindController<GuildPvpPlayController>(NetworkEvent::GUILD_PLAY);
    BindController<CreateGuildController>(CreateGuildNetworkEvent::CREATE_GUILD);
    BindController<EditGuildController>(EditGuildNetworkEvent::EDIT_GUILD);
    BindController<ApplyToGuildController>(GuildReferenceNetworkEvent::APPLY_TO_GUILD);
    BindController<CancelGuildApplyController>(GuildReferenceNetworkEvent::CANCEL_GUILD_APPLY);
    // Accepting and refusing an application share the event type GuildReferenceNetworkEvent with
    // applying, cancelling, kicking, promoting, demoting, donating and reading a guild's
    // information. The id alone tells these nine requests apart.
    BindController<AcceptGuildApplyController>(GuildReferenceNetworkEvent::ACCEPT_GUILD_APPLY);
    BindController<GuildMemberScoreGetController>(GuildNetworkEvent::GET_MEMBERS_SCORE);
    BindController<RefuseGuildApplyController>(GuildReferenceNetworkEvent::REFUSE_GUILD_APPLY);
    BindController<LeaveGuildController>(GuildNetworkEvent::LEAVE_GUILD);
    BindController<KickGuildMemberController>(GuildReferenceNetworkEvent::KICK_GUILD_MEMBER);
    BindController<PromoteGuildMemberController>(GuildReferenceNetworkEvent::PROMOTE_GUILD_MEMBER);
    BindController<DemoteGuildMemberController>(GuildReferenceNetworkEvent::DEMOTE_GUILD_MEMBER);
    BindController<RequestInGuildController>(GuildRequestEvent::REQUEST_IN_GUILD);
    BindController<DonateInGuildController>(GuildReferenceNetworkEvent::DONATE_IN_GUILD);
    BindController<SearchGuildsController>(SearchGuildEvent::SEARCH_GUILDS);
    BindController<GetGuildHubInfoController>(GetGuildHubInfoEvent::GET_GUILD_HUB_INFO);
    BindController<SendGuildMailController>(GuildMailEvent::SEND_GUILD_MAIL);
    BindController<CheckGuildNameController>(CheckGuildNameEvent::CHECK_GUILD_NAME);
    BindController<SortGuildMembersController>(SortGuildMembersEvent::SORT_GUILD_MEMBERS);
    // Applications are sorted through an id of GuildNetworkEvent, the type that LEAVE_GUILD uses
    // too, whereas members have an event type of their own for sorting.
    BindController<SortGuildApplicationsController>(GuildNetworkEvent::SORT_GUILD_APPLICATIONS);
    BindController<EnlistInGuildPvpController>(GuildPvpEvent::ENLIST);
    // Unlocking an assignment uses GuildPvpAssignmentEvent, not the GuildPvpEvent of its
    // neighbours. Preparing and playing an assignment are bound further up.
    BindController<UnlockGuildPvpAssignmentController>(GuildPvpAssignmentEvent::UNLOCK_ASSIGNMENT);
    BindController<ClaimGuildPvpGachaController>(GuildPvpEvent::CLAIM_GACHA);
    BindController<GetStoreInfoController>(StoreEvent::GET_STORE_INFO);
    BindController<PostContextualOfferController>(ContextualOfferEvent::TRIGGER_CONTEXTUAL_OFFER);
    BindController<PlayerProfileController>(PlayerProfileEvent::GET_PLAYER_PROFILE);
    BindController<AnotherUserPlayerProfileController>(PlayerProfileEvent::GET_ANOTHER_PLAYER_PROFILE);
    BindController<MOTDController>(MOTDEvent::MOTD);
    BindController<CreateMaterialController>(CreateMaterialEvent::CREATE_NEW);
}

void HubExtension::BindExtensionServices()
{
    // The gacha service starts and updates before the one for the message of the day, by the order
    // of these two lines.
    BindService<GachaSequenceService>();
    BindService<MOTDService>();
}

} // namespace Halberd
