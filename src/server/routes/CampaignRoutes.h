#pragma once

#include "server/routes/SquadRoutes.h"

namespace GameServer {

/// Playing and auto-winning the missions of the campaigns.
class CampaignRoutes final : public SquadRoutes
{
public:
    using SquadRoutes::SquadRoutes;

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

    Json RewardWins(const MissionConfig& mission, int stars, int runs);
};

} // namespace GameServer
