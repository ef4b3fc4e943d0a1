#pragma once

#include "framework/core/GameAccessor.h"
#include "game/data/deployment/SoldierSelectionData.h"

namespace Halberd {

class ItemsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldierTeamData;
class SoldiersConfigModel;
class TeamDeploymentStateContext;

/// Builds the list of soldiers that the pick-team screen still offers, with the mission's gating rules above it.
class TDSoldierSelectionModule final : public VantorBase
{
    DECLARE_TYPE(TDSoldierSelectionModule, VantorBase);

public:
    explicit TDSoldierSelectionModule(Handle<TeamDeploymentStateContext> context);

    void InitTesselModels();

    SoldierSelectionData PrepareSelectionData() const;

    /// None when the mission has no gating list.
    std::optional<std::vector<GatingData>> PrepareGatingData() const;

    /// Fitting and locked soldiers in the pick-team order, then those who would fit after an upgrade.
    std::vector<PortraitData> PreparePortraitData(const SoldierTeamData& teamData) const;

    /// How many of the mission's soft rules the soldier fits; 0 without rules.
    int GetSoftGatingFitCount(const SoldierProgression& progression) const;

    /// FIT without rules.
    GatingHelper::GatingResultType GetHardGatingResult(const SoldierProgression& progression,
                                                       const std::optional<std::vector<GatingConfig>>& gatings) const;

    PortraitData CreatePortraitData(const Ref<SoldierProgression>& progression, int softGatingFitCount,
                                    bool couldFitHardGating, CouldFit couldFit) const;

private:
    GatingData CreateGatingData(const GatingConfig& gating) const;

    Handle<TeamDeploymentStateContext> _stateContext;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
};

} // namespace Halberd
