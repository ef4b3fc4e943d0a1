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
    void RefreshRewardPanel() override;
    /// An arena fight is never one of the places where an item is found.
    bool IsItemInThisMission() const override { return false; }
    void RefreshPvpBonusMission() override;
    void RefreshPvpRankInfos() override;

    void RefreshOpponent();

    std::vector<std::string> _bonusTitle;
    std::vector<int> _bonusPoints;
    Handle<LootTablesConfigModel> _lootTablesModel;
    Handle<ConstantsConfigModel> _constantsModel;
};

} // namespace Halberd
