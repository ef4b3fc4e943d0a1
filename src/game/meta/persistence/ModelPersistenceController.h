#pragma once

#include "game/controllers/VantorComplientController.h"

namespace Halberd {

class BattleModel;
class CampaignsConfigModel;
class EventModel;
class ItemsConfigModel;
class PlayerSessionModel;
class RewardModel;
class SoldiersConfigModel;
class StoreModel;
class TeamDeploymentModel;

/// Keeps in the device's preferences what a restart in the middle of a flow must not lose: the selected soldier, the
/// mission being played, the last battle's result and rewards, the last purchase and the gacha sequence. Each binding
/// answers one event, with the save or the restore that the event names.
class ModelPersistenceController final : public VantorComplientController
{
    DECLARE_TYPE(ModelPersistenceController, VantorComplientController);

public:
    /// Forgets every value kept.
    static void ResetAll();

private:
    using Operation = void (ModelPersistenceController::*)();

    void CreationComplete() override;
    void Execute() override;

    void SaveBattleReward();
    void RestoreBattleReward();
    void SaveBattleResult();
    void RestoreBattleResult();
    void SaveSoldierSelection();
    void RestoreSoldierSelection();
    void SaveCampaignSession();
    void RestoreCampaignSession();
    void SaveTargetMission();
    void SavePurchasedOffer();
    void SavePurchasedLoots();
    void SavePurchasedOfferCount();
    void RestorePurchasedOfferCount();
    void RestorePurchasedOfferAndLoots();
    void SaveGachaSequence();
    void RestoreGachaSequence();
    void SaveEventSession();
    void RestoreEventSession();

    OrderedMap<int, Operation> _operationsByEventId;

    Handle<StoreModel> _storeModel;
    Handle<RewardModel> _rewardModel;
    Handle<BattleModel> _battleModel;
    Handle<PlayerSessionModel> _session;
    Handle<EventModel> _eventModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<CampaignsConfigModel> _campaignsModel;
};

} // namespace Halberd
