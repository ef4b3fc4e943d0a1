#pragma once

#include "game/battle/deployment/strategy/BaseTeamDeploymentStrategy.h"
#include "game/battle/deployment/strategy/EntryCostRefund.h"
#include "game/data/campaigns/GatingConfig.h"

namespace Halberd {

class CampaignConfig;
class ChapterConfig;
class EventConfig;
class EventMissionConfig;
class MissionConfig;
class NetworkEvent;
class PVETeamPowerModule;

/// The modes that fight a mission's configured waves. The deploy announces the team to the server, and the battle
/// begins when the answer comes; a refused announcement gives back what the start took and unblocks the screen.
class MissionTeamDeploymentStrategy : public BaseTeamDeploymentStrategy
{
    DECLARE_TYPE(MissionTeamDeploymentStrategy, BaseTeamDeploymentStrategy);

public:
    void Deploy() override;

protected:
    const ITeamPowerModule& TeamPowerModule() const override;
    void InitDeploymentGrid(PlayerLoadout& playerLoadout) override;

    /// The mode's prepare request, without its callbacks.
    virtual Ref<NetworkEvent> CreatePrepareEvent() const = 0;

    /// What the start of the battle may take, so that it can be given back.
    virtual void MeasureEntryCost() = 0;

    /// Sets the power module, the gatings and the battle techs of the mission's battle.
    void PrepareMissionBattle(int battleId, const std::vector<GatingConfig>& gatings);

    Ref<PVETeamPowerModule> _teamPowerModule;
    EntryCostRefund _entryCost;

private:
    void MissionPreparedHandler();
    void OnPrepareFailed();
};

/// A mission of a campaign's chapter.
class PVETeamDeploymentStrategy final : public MissionTeamDeploymentStrategy
{
    DECLARE_TYPE(PVETeamDeploymentStrategy, MissionTeamDeploymentStrategy);

public:
    GameMode GetGameMode() const override { return GameMode::CAMPAIGN; }

    /// The place of the mission in its chapter. With the tutorial on, the free missions are not counted.
    int GetMissionIndex() const;

private:
    void Prepare() override;
    void PrepareDeployButtonData() override;
    Ref<NetworkEvent> CreatePrepareEvent() const override;
    void MeasureEntryCost() override;

    Ref<MissionConfig> _currentPveMissionConfig;
    Ref<ChapterConfig> _currentPveChapterConfig;
    Ref<CampaignConfig> _currentPveCampaignConfig;
};

/// A mission of an event.
class EventTeamDeploymentStrategy final : public MissionTeamDeploymentStrategy
{
    DECLARE_TYPE(EventTeamDeploymentStrategy, MissionTeamDeploymentStrategy);

public:
    GameMode GetGameMode() const override { return GameMode::EVENT; }

private:
    void Prepare() override;
    void PrepareDeployButtonData() override;
    void PrepareTacticsButtonData() override;
    Ref<NetworkEvent> CreatePrepareEvent() const override;
    void MeasureEntryCost() override;

    Ref<EventConfig> _currentEventConfig;
    Ref<EventMissionConfig> _currentEventMissionConfig;
};

/// A mission of a guild war's assignment.
class GuildEnlistTeamDeploymentStrategy final : public MissionTeamDeploymentStrategy
{
    DECLARE_TYPE(GuildEnlistTeamDeploymentStrategy, MissionTeamDeploymentStrategy);

public:
    GameMode GetGameMode() const override { return GameMode::GUILD_ENLIST; }

private:
    void Prepare() override;
    void PrepareDeployButtonData() override;
    Ref<NetworkEvent> CreatePrepareEvent() const override;
    void MeasureEntryCost() override;
};

} // namespace Halberd
