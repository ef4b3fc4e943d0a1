#pragma once

#include "game/ui/results/AbstractVictoryView.h"

namespace Halberd {

/// The result of a campaign battle: the objectives with the time and the soldiers lost, the player's experience, the
/// arena and mission names. A first clear selects the campaign's last mission for the mission list that comes next,
/// and a won last mission of a chapter may be followed by the chapter's closing video.
class PVEVictoryView final : public AbstractVictoryView
{
    DECLARE_TYPE(PVEVictoryView, AbstractVictoryView);

private:
    void CheckVictoryScreen(const StateController* state) override;
    void RefreshResultScreen() override;
    void RefreshRecapScreen() override;
    void RefreshPveVictoryRecapInfos() override;
    void RefreshMissionObjectives() override;
    void CheckIfChapterEndCinematicShouldBePlayed() override;

    void RefreshMissionNames();
    std::string MissionName(uint32_t missionId) const;
    void SelectCampaignAfterFirstClear();
};

} // namespace Halberd
