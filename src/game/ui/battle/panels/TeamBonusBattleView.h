#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/data/symbols/TreeEnums.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Template;
}

namespace Quillon {
class Environment;
}

namespace Halberd {

class BattleModel;
class FeedbackModule;
class GuildModel;
class PvpModel;
class SoldiersConfigModel;
class TeamBonusBattleWidget;
class TeamDeploymentModel;

/// While a wave runs, one icon per team bonus that a side has earned: factions first, then traits, each group from the
/// most matched soldiers down, with a separator between them. The side's referee lights, dims and flashes them as the
/// bonuses act. The opponent's panel shows only in PvP battles, and removes itself in any other.
class TeamBonusBattleView final : public VantorComplientView
{
    DECLARE_TYPE(TeamBonusBattleView, VantorComplientView);

public:
    static constexpr char PERK_FLARES_ASSET_PATH[] = "UI/Motion/MsGenericFlaresWhite";

    static void Describe(TypeBuilder<TeamBonusBattleView>& type);

    const std::vector<Handle<TeamBonusBattleWidget>>& Widgets() const { return teamBonusBattleWidgets; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnEnvironmentAdded(int layerId);
    void OnBattleStateChanged(BattleStateType state);
    void OnSupervisorsInstantiated();
    void OnTeamBonusChanged(const std::string& teamBonusId, FeedbackEnum type);
    void InitializeBonusWidgets();
    std::vector<uint32_t> TeamSoldierIds() const;
    const char* RefereeTeam() const { return teamColor == TeamEnum::BLUE ? TeamHelper::BLUE : TeamHelper::RED; }

    Ref<Engine::Template> teamBonusBattleTemplate;
    TeamEnum teamColor = TeamEnum::BLUE;
    Handle<SceneObject> separator;
    std::vector<Handle<TeamBonusBattleWidget>> teamBonusBattleWidgets;

    Handle<BattleModel> battleModel;
    Handle<SoldiersConfigModel> soldiersModel;
    Handle<PvpModel> pvpModel;
    Handle<GuildModel> guildModel;
    Handle<TeamDeploymentModel> teamDeploymentModel;
    Handle<Quillon::Environment> environment;
    std::vector<Handle<FeedbackModule>> feedbackModules;
    bool _isEnvironmentAwaited = false;
    bool _isRemoved = false;
};

} // namespace Halberd
