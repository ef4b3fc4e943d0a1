#pragma once

#include "server/routes/Routes.h"

namespace GameServer {

/// Playing and auto-winning the missions of the campaigns.
class CampaignRoutes final : public Routes
{
public:
    using Routes::Routes;

    static void Register(RouteTable& table);

private:
    void Prepare();
    Json Play();
    Json Simulate();
    void ResetAttempts();
    Json CollectChapter();

    /// The mission that the request names, which must be open to the player.
    const MissionConfig& OpenMission() const;
    const ChapterConfig& ChapterOf(const MissionConfig& mission) const;
    bool IsPaidOnEntry(const MissionConfig& mission) const { return ChapterOf(mission).type == MissionType::HARD; }
    int StarsOf(uint32_t missionId) const { return _record.missionIdToObjectives.GetOr(missionId, 0); }
    void RequireAttempts(const MissionConfig& mission, int runs) const;

    void SaveSoldiers(const MissionConfig& mission);
    void SaveOrders(const MissionConfig& mission);
    void SaveTactic(uint32_t tacticId);

    int JudgeWin(const MissionConfig& mission) const;
    Json RewardWins(const MissionConfig& mission, int stars, int runs);
};

} // namespace GameServer
