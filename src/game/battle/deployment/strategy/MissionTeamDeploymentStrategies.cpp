/*
 * Takes the team from the deployment screen into a mission battle, for campaign, event and guild
 * enlistment missions. `Prepare` comes first: it looks up the mission and stores the ids and
 * configurations that the button, cost and power methods read. The shared deploy then saves the
 * team, starts the battle data and sends the mode's prepare request, and the battle is entered
 * only when `missionPrepared` is raised. What the start took is worked out by measuring before it
 * and settling after it, so a failed request can hand it back.
 */
#include "game/battle/deployment/strategy/MissionTeamDeploymentStrategies.h"

#include "base/object/Global.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/textures/Sprite.h"
#include "framework/core/GameParts.h"
#include "game/battle/deployment/modules/TeamPowerModules.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpAssignmentMissionConfig.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/events/NetworkEvent.h"
#include "game/flow/events/PvpEvents.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/paths/PathHelper.h"

namespace Halberd {

void MissionTeamDeploymentStrategy::Deploy()
{
    // The flag is taken before the base deploy but acted on only after the save. A skipped battle
    // therefore still stores the team, yet measures no cost and sends no prepare request.
    const bool skipsBattle = BindSkipBattle();
    BaseTeamDeploymentStrategy::Deploy();
    SaveCurrentConfig();
    if (skipsBattle) {
        return;
    }

    // Keep these three in order: the cost is measured before the battle is initialized and settled
    // after it, so that whatever the start takes falls between the two.
    MeasureEntryCost();
    InitializeBattle();
    _entryCost.Settle(*_playerProgressionModel);

    // Bound before the request goes out, so that the answer always finds its listener.
    _battleModel->missionPrepared.Bind({this, &MissionTeamDeploymentStrategy::MissionPreparedHandler});
    const Ref<NetworkEvent> prepare = CreatePrepareEvent();
    prepare->failed = {this, &MissionTeamDeploymentStrategy::OnPrepareFailed};
    DispatchTessel(this, prepare);
}

void MissionTeamDeploymentStrategy::MissionPreparedHandler()
{
    // Unbinding makes the handler work once per deploy; the signal belongs to the battle model and
    // may be raised again for another mission.
    _battleModel->missionPrepared.Unbind({this, &MissionTeamDeploymentStrategy::MissionPreparedHandler});
    EnterBattle();
}

void MissionTeamDeploymentStrategy::OnPrepareFailed()
{
    // Left bound, a later mission's answer would start this battle.
    _battleModel->missionPrepared.Unbind({this, &MissionTeamDeploymentStrategy::MissionPreparedHandler});
    _entryCost.GiveBack(*_playerProgressionModel);
    Unblock();
}

// Dereferences the module that `PrepareMissionBattle` creates, so it must not be called before the
// mode's `Prepare`.
const ITeamPowerModule& MissionTeamDeploymentStrategy::TeamPowerModule() const
{
    return *_teamPowerModule;
}

// The enemies are placed in the same pass as the player's soldiers, without waiting for any
// request.
void MissionTeamDeploymentStrategy::InitDeploymentGrid(PlayerLoadout& playerLoadout)
{
    BaseTeamDeploymentStrategy::InitDeploymentGrid(playerLoadout);
    InitEnemyGrid();
}

// The power module is made for one battle id, so each preparation needs a new one. Gatings and
// battle techs are overwritten in the context, which leaves nothing of the previously prepared
// mission there.
void MissionTeamDeploymentStrategy::PrepareMissionBattle(int battleId, const std::vector<GatingConfig>& gatings)
{
    _teamPowerModule = New<PVETeamPowerModule>(battleId);
    StateContext()->gatingConfigs = gatings;
    StateContext()->battleTechData = PrepareBattleTechData(battleId);
}

// Climbs from the mission to its chapter and on to its campaign, each lookup using the id found in
// the one before. The gatings come from the chapter here, while an event mission carries its own.
// The subtitle comes last because `GetMissionIndex` reads the chapter and mission id stored above.
void PVETeamDeploymentStrategy::Prepare()
{
    const CampaignsConfigModel& campaigns = *_campaignModel;
    _currentMissionId = _currentBattleContext->missionId;
    _currentPveMissionConfig = campaigns.missionsById.At(_currentMissionId);
    _currentPveChapterConfig = campaigns.chaptersById.At(_currentPveMissionConfig->chapterId);
    _currentPveCampaignConfig = campaigns.campaignsById.At(_currentPveChapterConfig->campaignId);
    PrepareMissionBattle(_currentPveMissionConfig->battleId, _currentPveChapterConfig->parameters);
    _headerSubtitle = CampaignHelper::GetMissionName(_currentPveChapterConfig->index, GetMissionIndex());
}

// Counts the missions that stand before the current one, from zero. With ids 10, 11 and 12, where
// 11 is free and 12 is current, the result is 2 normally, but 1 with the tutorial on, because 11
// is passed over.
int PVETeamDeploymentStrategy::GetMissionIndex() const
{
    const bool skipsFreeMissions = Global<SharedSymbols>().IS_TUTORIAL_ENABLED;
    int index = 0;
    for (const uint32_t missionId : _currentPveChapterConfig->missionsIds) {
        const Ref<MissionConfig>* mission = _campaignModel->missionsById.Find(missionId);
        // An id without a configuration is still counted, as there is no price to judge it by.
        if (skipsFreeMissions && mission && (*mission)->entryPrice.amount == 0) {
            continue;
        }
        if (missionId == _currentMissionId) {
            break;
        }
        ++index;
    }
    return index;
}

// Fills one of two buttons: the free one when the price is zero, otherwise the priced one. Both
// need at least one soldier, and the priced one also needs the player to afford the entry. An item
// missing from the catalogue costs the button only its icon.
void PVETeamDeploymentStrategy::PrepareDeployButtonData()
{
    const Price& price = _currentPveMissionConfig->entryPrice;
    TeamDeploymentStateContext& context = *StateContext();
    if (price.amount == 0) {
        context.freeDeployButtonData =
            FreeDeployButtonData{TeamCount() >= 1 ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK};
        return;
    }
    const bool canDeploy = TeamCount() >= 1 && _playerProgressionModel->CanAfford(price.itemId, price.amount);
    const Ref<ItemConfig>* item = _itemsConfigModel->itemsById.Find(price.itemId);
    context.deployButtonData = DeployButtonData{
        .buttonState = canDeploy ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK,
        .icon = item ? Assets().Load<Sprite>((*item)->iconPath) : nullptr,
        .price = price.amount,
    };
}

Ref<NetworkEvent> PVETeamDeploymentStrategy::CreatePrepareEvent() const
{
    return New<NetworkEvent>(NetworkEvent::MISSION_PREPARE);
}

// Only the item of the entry price is measured; the null takes the place where the event mode
// passes its event.
void PVETeamDeploymentStrategy::MeasureEntryCost()
{
    _entryCost.Measure(*_playerProgressionModel, {_currentPveMissionConfig->entryPrice.itemId}, nullptr,
                       _currentMissionId);
}

void EventTeamDeploymentStrategy::Prepare()
{
    const EventModel& events = *_eventModel;
    _currentMissionId = _currentBattleContext->missionId;
    _currentEventMissionConfig = events.idToMissionConfig.At(_currentMissionId);
    _currentEventConfig = events.idToEventConfig.At(_currentEventMissionConfig->eventId);
    PrepareMissionBattle(_currentEventMissionConfig->battleId, _currentEventMissionConfig->gatingConfigs);

    const std::vector<uint32_t>& missionIds = _currentEventConfig->missionIds;
    // `find` gives the end when the id is absent, so the position is then the size of the list.
    // For ids 7, 8 and 9 with 9 current it is 2. The 0 passed below stands where the campaign
    // gives its chapter index.
    const auto position = std::ranges::find(missionIds, _currentMissionId) - missionIds.begin();
    _headerSubtitle = CampaignHelper::GetMissionName(0, static_cast<int>(position));
}

void EventTeamDeploymentStrategy::PrepareDeployButtonData()
{
    // The amount only tells paid from free: 1 for any event that is not `FREE`, 0 for one that is.
    // Without an event configuration it stays 1, which leads to the priced button.
    int amount = 1;
    if (_currentEventConfig) {
        amount = _currentEventConfig->payEnergy != EventEnergyCost::FREE ? 1 : 0;
    } else {
        LiveLogger::LogError("Cannot determine the event mission entry price due to null currentEventConfig.");
    }

    TeamDeploymentStateContext& context = *StateContext();
    if (amount == 0) {
        context.freeDeployButtonData =
            FreeDeployButtonData{TeamCount() >= 1 ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK};
        return;
    }
    const bool canDeploy =
        TeamCount() >= 1 && CampaignHelper::IsEventPlayable(_currentEventConfig.Get(), *GetTesselModel<DateModel>(this),
                                                            *_playerProgressionModel);
    context.deployButtonData = DeployButtonData{
        .buttonState = canDeploy ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK,
        .icon = _currentEventConfig ? Assets().Load<Sprite>(_currentEventConfig->GetEnergyIconPath(*_itemsConfigModel))
                                    : nullptr,
        .price = amount,
    };
}

// Looks for the soldier count demanded by the gatings; if several `COUNT` entries exist, the last
// one wins. The starting -1 means no demand, and no team is smaller than that, so `ValidateTeam`
// alone decides. With a demand of 3 and a team of 2 the state is `LOCK_NOT_ENOUGH`; an invalid
// team without a demand gets the plain `LOCK`.
void EventTeamDeploymentStrategy::PrepareTacticsButtonData()
{
    int required = -1;
    for (const GatingConfig& gating : StateContext()->gatingConfigs.value_or(std::vector<GatingConfig>())) {
        if (gating.paramType == GatingParamType::COUNT) {
            required = static_cast<int>(gating.paramValue);
        }
    }
    ButtonStateEnum state = ButtonStateEnum::CALL_TO_ACTION;
    if (!ValidateTeam() || TeamCount() < required) {
        state = required >= 1 ? ButtonStateEnum::LOCK_NOT_ENOUGH : ButtonStateEnum::LOCK;
    }
    StateContext()->tacticsButtonData = TacticsButtonData{state};
}

Ref<NetworkEvent> EventTeamDeploymentStrategy::CreatePrepareEvent() const
{
    const Ref<NetworkEvent> prepare = New<NetworkEvent>(NetworkEvent::EVENT_PREPARE);
    prepare->softErrorApplicationState = &TypeOf<HUBState>();
    return prepare;
}

// Energy that is not an item leaves the list empty, but the event is passed in either case. The
// configuration is dereferenced unchecked, so `Prepare` must have run.
void EventTeamDeploymentStrategy::MeasureEntryCost()
{
    std::vector<uint32_t> items;
    if (_currentEventConfig->HasEnergyAsItem()) {
        items.push_back(_currentEventConfig->GetEnergyItemId());
    }
    _entryCost.Measure(*_playerProgressionModel, std::move(items), _currentEventConfig, _currentMissionId);
}

// The cast is unchecked: this mode must be entered with an `EnlistmentBattleContext`. Its
// `missionId` is the key of the assignment, and adding the mission's index tells the missions of
// one assignment apart. Assignment 500 with index 2 gives mission id 502.
void GuildEnlistTeamDeploymentStrategy::Prepare()
{
    const auto& context = static_cast<const EnlistmentBattleContext&>(*_currentBattleContext);
    const GuildPvpAssignmentMissionConfig& mission =
        *_guildConfigModel->assignmentMissionsByAssignmentId.At(context.missionId).at(context.assignmentMissionIndex);
    _currentMissionId = context.missionId + static_cast<uint32_t>(mission.index);
    PrepareMissionBattle(mission.battleId, mission.gatings);
    _headerSubtitle.clear();
}

// The button depends on the attempts left and not on the team. With 3 allowed, 2 used leaves it
// open and 3 used locks it. A player without guild war info counts as having used none.
void GuildEnlistTeamDeploymentStrategy::PrepareDeployButtonData()
{
    const float allowed =
        GetModel<ConstantsConfigModel>()->constantsById.At(ConstantsIdHelper::GPVP_ENLIST_BATTLEATTEMPTS);
    const Ref<GuildPvpPlayerConfig>& playerInfo = GetModel<GuildModel>()->playerInfo;
    const int used = playerInfo ? playerInfo->enlistmentAttempts : 0;
    StateContext()->deployButtonData = DeployButtonData{
        .buttonState = allowed - static_cast<float>(used) > 0 ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK,
        .icon = Assets().Load<Sprite>(PathHelper::GUILD_ENLISTMENT_ICON_PATH),
        .price = 1,
    };
}

Ref<NetworkEvent> GuildEnlistTeamDeploymentStrategy::CreatePrepareEvent() const
{
    const Ref<NetworkEvent> prepare = New<NetworkEvent>(GuildPvpEvent::ASSIGNEMENT_PREPARE);
    prepare->softErrorApplicationState = &TypeOf<GuildHUBState>();
    return prepare;
}

void GuildEnlistTeamDeploymentStrategy::MeasureEntryCost()
{
    // The enlistment takes nothing at the start: the answer counts the attempt.
    _entryCost.Measure(*_playerProgressionModel, {}, nullptr, _currentMissionId);
}

} // namespace Halberd
