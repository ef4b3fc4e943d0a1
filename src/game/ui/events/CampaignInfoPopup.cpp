/*
 * Fills the campaign popup with the event that the battle context names. Initialize looks that
 * event up once and keeps it in _eventConfig, which the text, image, reward and gating overrides
 * then read when the base's delayed refresh calls them. Without an event, the base is not
 * initialized and that refresh never starts.
 */
#include "game/ui/events/CampaignInfoPopup.h"

#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/campaigns/GatingPanelView.h"

namespace Halberd {

void CampaignInfoPopup::Describe(TypeBuilder<CampaignInfoPopup>& type)
{
    type.Field("gatingPanel", &Self::_gatingPanel).Required();
}

std::vector<uint32_t> CampaignInfoPopup::PossibleLootTableIds(const EventConfig& event, const EventModel& events)
{
    std::vector<uint32_t> tableIds;
    for (const EventLeaderboardRewardConfig& rank : event.eventLeaderboardRewardConfigs) {
        tableIds.push_back(rank.rewardId);
    }
    for (const EventStepRewardConfig& step : event.eventStepRewardConfigs) {
        tableIds.push_back(step.rewardId);
    }
    for (const uint32_t missionId : event.missionIds) {
        // A mission id that the model does not know is passed over. Table ids are not made unique:
        // two ranks with table 5 and a step with table 7 give 5, 5, 7.
        if (const EventMissionConfig* mission = events.idToMissionConfig.GetOr(missionId, nullptr).Get()) {
            tableIds.push_back(mission->rewardId);
        }
    }
    return tableIds;
}

Ref<EventConfig> CampaignInfoPopup::CurrentEvent() const
{
    // Asks for the model directly because the base fills its teamDeploymentModel field only in its
    // own Initialize, which runs after the first call of this method.
    const Ref<BattleContext> context = GetModel<TeamDeploymentModel>()->CurrentBattleContext();
    if (!context || !context->eventId) {
        return nullptr;
    }
    return _eventModel->idToEventConfig.GetOr(*context->eventId, nullptr);
}

void CampaignInfoPopup::Initialize()
{
    // Has to come before ShouldIExecute, which reads it through CurrentEvent.
    _eventModel = GetTesselModel<EventModel>(this);
    if (!ShouldIExecute()) {
        LiveLogger::LogError("Cannot display event info as there is no event current config");
        return;
    }
    // Set before the base starts its refresh, since the overrides dereference it without a test. A
    // later change of battle context does not alter what this popup shows.
    _eventConfig = CurrentEvent();
    Super::Initialize();
}

std::string CampaignInfoPopup::GetTitle() const
{
    return Localization::Get(_eventConfig->inGameTitle);
}

std::string CampaignInfoPopup::GetSubTitle() const
{
    return Localization::Get(_eventConfig->inGameSubtitle);
}

void CampaignInfoPopup::RefreshImage()
{
    _illustration->SetSprite(
        _eventConfig->tileBackground.empty() ? nullptr : Assets().Load<Sprite>(_eventConfig->tileBackground));
}

void CampaignInfoPopup::RefreshDescription()
{
    _description->SetText(Localization::GetReadable(_eventConfig->inGameDescription));
}

/// Each item once, spanning its quantities in every table; a table that the configuration lacks gives nothing.
void CampaignInfoPopup::SetLootRewards()
{
    std::vector<uint32_t> tableIds;
    for (const uint32_t tableId : PossibleLootTableIds(*_eventConfig, *_eventModel)) {
        if (_lootTableModel->FindTable(tableId)) {
            tableIds.push_back(tableId);
        }
    }
    _possibleRewards = LootTableHelper::MergeLootTables(tableIds, *_lootTableModel, *_itemsModel, *_gearsConfigModel);
}

void CampaignInfoPopup::SetGatingConfigs()
{
    // For an event without missions the panel is left as it is.
    if (!_eventConfig->missionIds.empty()) {
        _gatingPanel->DisplayPanelEvenIfEmpty();
    }
}

} // namespace Halberd
