#pragma once

#include "game/ui/results/AbstractVictoryView.h"

namespace Halberd {

class ConstantsConfigModel;
class LootTablesConfigModel;

/// The result of an arena fight, in RewardBattlePVPState: the points won with their bonus lines, the opponent, the
/// day's bonus mission and the progress of the player's rank, reported once after a rank change.
class PVPVictoryView final : public AbstractVictoryView
{
    DECLARE_TYPE(PVPVictoryView, AbstractVictoryView);

public:
    const std::vector<std::string>& BonusTitles() const { return _bonusTitle; }
    const std::vector<int>& BonusPoints() const { return _bonusPoints; }

private:
    void OnCustomTesselReady() override;
    void CheckVictoryScreen(const StateController* state) override;
    void RefreshEventRanking() override;
    void RefreshEventMilestone() override;
    void RefreshRewardPanel() override;
    void RefreshPvpBonusMission() override;
    void RefreshPvpRankInfos() override;
    void RefreshGuildPvpRankInfos() override;
    void RefreshGuildEnlistmentRankInfos() override;
    void RefreshPveVictoryRecapInfos() override;
    void RefreshTitle() override;
    void RefreshMissionObjectives() override;

    void RefreshOpponent();

    std::vector<std::string> _bonusTitle;
    std::vector<int> _bonusPoints;
    Handle<LootTablesConfigModel> _lootTablesModel;
    Handle<ConstantsConfigModel> _constantsModel;
};

} // namespace Halberd
