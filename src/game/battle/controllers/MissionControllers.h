#pragma once

#include "framework/tessel/AbstractController.h"
#include "game/controllers/NetworkAbstractLootController.h"

namespace Halberd {

class AMissionConfig;
class BattleContext;
class BattleModel;
class CampaignsConfigModel;
class EventConfig;
class EventMissionConfig;
class EventModel;
class GuildPvpAssignmentMissionConfig;
class GuildsConfigModel;
class MissionConfig;
class OrdersConfigModel;
class PlayerLoadout;
class SimulateContext;

/// Makes the battle model ready for the battle that the team was deployed for: the picked soldiers with the mission's
/// imposed ones, and the entry cost that is due at the start.
class BattleInitializationController final : public Tessel::AbstractController
{
    DECLARE_TYPE(BattleInitializationController, AbstractController);

private:
    void Execute() override;
    void GatherPickedSoldiers(BattleModel& battle);
    void PayEntryCost(const BattleContext& context);
};

/// The base of the controllers that announce the chosen team to the server before a battle.
class AbstractMissionPrepareController : public NetworkAbstractCommonController
{
    DECLARE_TYPE(AbstractMissionPrepareController, NetworkAbstractCommonController);

protected:
    void CreationComplete() override;
    void NetworkActivitySuccess() override;

    /// "soldiers", "orders" and "tactics" of the loadout.
    void AddLoadout(const PlayerLoadout& loadout);

    Handle<BattleModel> _battleModel;
    Handle<OrdersConfigModel> _ordersConfig;
};

class MissionPrepareController final : public AbstractMissionPrepareController
{
    DECLARE_TYPE(MissionPrepareController, AbstractMissionPrepareController);

private:
    void Execute() override;
};

class EventMissionPrepareController final : public AbstractMissionPrepareController
{
    DECLARE_TYPE(EventMissionPrepareController, AbstractMissionPrepareController);

private:
    void Execute() override;
};

class GuildPvpAssignmentPrepareController final : public AbstractMissionPrepareController
{
    DECLARE_TYPE(GuildPvpAssignmentPrepareController, AbstractMissionPrepareController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;
};

/// The base of the controllers that report a battle's result and apply its loot. A soft error takes the player back to
/// the hub, with no reward, since the battle's scenes are gone by then.
class AbstractMissionPlayController : public NetworkAbstractLootController
{
    DECLARE_TYPE(AbstractMissionPlayController, NetworkAbstractLootController);

protected:
    void CreationComplete() override;
    void Reset() override {}
    void Execute() override;
    void NetworkActivitySuccess() override;
    void SoftErrorCatched(int code) override;

    /// "completed", "soldierDead", "secondSpent" and "killedSoldierIds".
    void AddResult(bool completed);

    Handle<BattleModel> _battleModel;
    int _countOfSoldierDead = 0;
    std::vector<uint32_t> _killedSoldierIds;
};

class CampaignMissionPlayController final : public AbstractMissionPlayController
{
    DECLARE_TYPE(CampaignMissionPlayController, AbstractMissionPlayController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;

    uint32_t _missionId = 0;
    int _missionObjective = 0;
};

class EventMissionPlayController final : public AbstractMissionPlayController
{
    DECLARE_TYPE(EventMissionPlayController, AbstractMissionPlayController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;
    Ref<NetworkCommonResponseModel> InitializeResponseModel() const override;

    /// Whether the battle counts as won.
    bool ConsumeEventEnergy(EventConfig* event);
};

class GuildPvpAssignmentPlayController final : public AbstractMissionPlayController
{
    DECLARE_TYPE(GuildPvpAssignmentPlayController, AbstractMissionPlayController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;
    void SoftErrorCatched(int code) override;
};

/// Wins campaign missions without playing them.
class SimulateController final : public NetworkAbstractLootController
{
    DECLARE_TYPE(SimulateController, NetworkAbstractLootController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;
};

/// Wins event missions without playing them.
class SimulateEventController final : public NetworkAbstractLootController
{
    DECLARE_TYPE(SimulateEventController, NetworkAbstractLootController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;
};

/// A list parameter of ids, sent as one field each.
Json IdListParameter(const std::vector<uint32_t>& ids);

/// The loadout's soldiers by grid slot, sent as one field per slot.
Json GridSoldiersParameter(const PlayerLoadout& loadout);

/// The assignment mission of an enlistment context, or null.
Ref<GuildPvpAssignmentMissionConfig> FindAssignmentMission(const GuildsConfigModel& guilds,
                                                           const BattleContext& context);

} // namespace Halberd
