#pragma once

#include "game/controllers/AbstractSortFilterController.h"

namespace Halberd {

class SoldierProgression;

/// Applies the chosen layers and lock to the pick-team list, in its own sorting.
class FilterSoldierPickTeamController final : public AbstractSortFilterController
{
    DECLARE_TYPE(FilterSoldierPickTeamController, AbstractSortFilterController);

private:
    void Execute() override;
};

/// Sorts the pick-team list, keeping its filter.
class SortPlayerSoldierPickTeamController final : public AbstractSortFilterController
{
    DECLARE_TYPE(SortPlayerSoldierPickTeamController, AbstractSortFilterController);

private:
    void Execute() override;
};

/// Makes the picked placements the loadout of the current battle's mode.
class PickTeamController final : public VantorComplientController
{
    DECLARE_TYPE(PickTeamController, VantorComplientController);

private:
    void CreationComplete() override;
    void Execute() override;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<CampaignsConfigModel> _campaignModel;
};

/// Puts an order into a slot. The modes outside PvP share one choice of orders.
class PickOrderController final : public VantorComplientController
{
    DECLARE_TYPE(PickOrderController, VantorComplientController);

private:
    void CreationComplete() override;
    void Execute() override;

    Handle<PlayerProgressionModel> _playerProgressionModel;
};

/// Has the soldier collection show the ranks of a game mode: in a guild war, the war's ranks on top of the player's
/// own, which come back when the war is left.
class UpdateSoldierCollectionForGameModeController final : public VantorComplientController
{
    DECLARE_TYPE(UpdateSoldierCollectionForGameModeController, VantorComplientController);

private:
    void CreationComplete() override;
    void Execute() override;

    void ApplyGuildRanks();
    void RestoreOwnRanks();
    void RecomputeStats(SoldierProgression& progression) const;

    Handle<GuildModel> _guildModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<SoldiersConfigModel> _soldiersModel;
};

} // namespace Halberd
