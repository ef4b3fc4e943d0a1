/*
 * Builds a row of icon widgets for the team bonuses of one side and keeps them in step with the
 * battle. The INTRO state creates the widgets, and the row is visible only while the battle runs.
 * Once the supervisors exist, the view finds its side's referee agents in the environment and
 * listens to their feedback modules, whose events are matched to widgets by bonus id. The
 * environment must therefore be known before the supervisors are announced, and the view waits for
 * it if it does not exist at start.
 */
#include "game/ui/battle/panels/TeamBonusBattleView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/containers/Lists.h"
#include "base/text/FormatText.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameParts.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/ui/deployment/bonuses/TeamBonusWidgets.h"

namespace Halberd {

using Quillon::EnvironmentManager;

void TeamBonusBattleView::Describe(TypeBuilder<TeamBonusBattleView>& type)
{
    type.Field("teamBonusBattleTemplate", &Self::teamBonusBattleTemplate).Required();
    type.Field("teamColor", &Self::teamColor);
    type.Field("separator", &Self::separator).Required();
}

void TeamBonusBattleView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    // Blue keeps its row in all modes, the other side only in PvP. A missing context counts as not
    // PvP.
    if (teamColor != TeamEnum::BLUE && !(context && context->IsPvp())) {
        // Set before Destroy, so that OnCustomDestroy skips the unbinding: nothing has been bound
        // at this point.
        _isRemoved = true;
        Owner().Destroy();
        return;
    }
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    environment = worlds.GetEnvironment(0);
    // Layer 0 is tried first. If it is not there yet, the next environment to be added is taken,
    // whatever its layer.
    if (!environment) {
        _isEnvironmentAwaited = true;
        worlds.environmentAdded.SetBound({this, &Self::OnEnvironmentAdded}, true);
    }
    battleModel = GetTesselModel<BattleModel>(this);
    soldiersModel = GetModel<SoldiersConfigModel>();
    pvpModel = GetModel<PvpModel>();
    guildModel = GetModel<GuildModel>();
    // Bound after the models are fetched, because the handlers read them.
    battleModel->supervisorsInstantiated.SetBound({this, &Self::OnSupervisorsInstantiated}, true);
    battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChanged}, true);
}

void TeamBonusBattleView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_isRemoved) {
        return;
    }
    // The manager is touched only if the view is still waiting; otherwise OnEnvironmentAdded has
    // already unbound itself or was never bound.
    if (_isEnvironmentAwaited) {
        EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    }
    if (battleModel) {
        battleModel->supervisorsInstantiated.Unbind({this, &Self::OnSupervisorsInstantiated});
        battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
    for (const Handle<FeedbackModule>& feedback : feedbackModules) {
        // A feedback module may be gone before this view, which leaves its handle empty.
        if (feedback) {
            feedback->teamBonusChanged.Unbind({this, &Self::OnTeamBonusChanged});
        }
    }
}

void TeamBonusBattleView::OnEnvironmentAdded(int layerId)
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    // Works once: later environments must not replace the one kept here.
    worlds.environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    _isEnvironmentAwaited = false;
    environment = worlds.GetEnvironment(layerId);
}

void TeamBonusBattleView::OnBattleStateChanged(BattleStateType state)
{
    if (state == BattleStateType::INTRO) {
        InitializeBonusWidgets();
    }
    // INTRO is not the running state, so the widgets are built and then kept hidden until the
    // battle starts. Leaving the running state hides the row again.
    Owner().SetActive(state == BattleStateType::BATTLE_RUNNING);
}

void TeamBonusBattleView::InitializeBonusWidgets()
{
    const std::vector<uint32_t> soldierIds = TeamSoldierIds();
    std::vector<TeamBonusResult> results = SoldierConfigHelper::GetTeamBonusResults(*soldiersModel, soldierIds, true);
    // Ascending order matters because each widget is put in front of its group. Take traits T1
    // with 1 match and T2 with 3, factions F1 with 2 and F2 with 4. They arrive as T1, F1, T2, F2,
    // and the row grows as T1; F1 T1; F1 T2 T1; F2 F1 T2 T1. Equal counts end up in the reverse of
    // the order they arrived in.
    StableSortBy(results, [](const TeamBonusResult& result) { return result.matchCount; });

    int factionCount = 0;
    int traitCount = 0;
    for (const TeamBonusResult& result : results) {
        auto& widget = Instantiate(*teamBonusBattleTemplate, &Owner()).RequireComponent<TeamBonusBattleWidget>();
        teamBonusBattleWidgets.emplace_back(&widget);
        const Ref<TeamBonusConfig>* found = soldiersModel->teamBonusesById.Find(result.idCrc);
        // An id without a config is logged and passed over, so the remaining bonuses still get
        // their icons.
        if (!found) {
            LiveLogger::LogError(FormatText("Key {0} not found in {1}. <InitializeBonusWidgets> failed.", result.idCrc,
                                            "teamBonusesById"));
            continue;
        }
        // Dereferenced twice: Find gives a pointer to the stored Ref, and the Ref leads to the
        // config.
        const TeamBonusConfig& config = **found;
        IAssets& assets = Assets();
        const Ref<Sprite> iconSprite =
            assets.Load<Sprite>(config.iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        const Ref<Sprite> flaresSprite =
            assets.Load<Sprite>(PERK_FLARES_ASSET_PATH, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        const int colorTier = CustomColorHelper::GetTeamBonusColorIndex(config.t2Threshold, config.t3Threshold,
                                                                        result.activatedThresholdIndex);
        widget.SetTeamBonusWidget(config.teamBonusId, iconSprite, config.bonusType, colorTier, flaresSprite);
        // The results come from the fewest matches up, so each group ends up from the most down.
        if (config.bonusType == TeamBonusType::FACTION) {
            widget.Owner().SetSiblingIndex(0);
            ++factionCount;
        } else {
            // Any type other than FACTION is counted as a trait. The index `factionCount` is the
            // first place after the factions.
            widget.Owner().SetSiblingIndex(factionCount);
            ++traitCount;
        }
    }
    // A separator makes sense only between two groups. With 2 factions at places 0 and 1 it goes
    // to place 2, ahead of the traits.
    const bool hasBothGroups = factionCount >= 1 && traitCount >= 1;
    separator->SetActive(hasBothGroups);
    if (hasBothGroups) {
        separator->SetSiblingIndex(factionCount);
    }
}

std::vector<uint32_t> TeamBonusBattleView::TeamSoldierIds() const
{
    std::vector<uint32_t> ids;
    // Blue is the player's own team, so its ids come from the soldiers picked for this battle
    // rather than from a match.
    if (teamColor == TeamEnum::BLUE) {
        for (const Ref<SoldierProgression>& progression : battleModel->pickedSoldierProgressions) {
            ids.push_back(progression->soldierId);
        }
        return ids;
    }
    const bool isPvp = teamDeploymentModel->CurrentGameMode() == GameMode::PVP;
    // Modes other than PVP read the guild's match. The ready hook has already removed a non-blue
    // view whose battle is not PvP.
    const Ref<PvpMatch> match = isPvp ? pvpModel->CurrentMatch() : guildModel->CurrentMatch();
    // With no match the list stays empty.
    if (match) {
        ids = match->soldiers.Keys();
    }
    return ids;
}

void TeamBonusBattleView::OnSupervisorsInstantiated()
{
    // The event may come again with new agents. The old modules are unbound before the list is
    // cleared, since afterwards nothing here could reach them and they would keep calling this
    // view.
    for (const Handle<FeedbackModule>& feedback : feedbackModules) {
        if (feedback) {
            feedback->teamBonusChanged.Unbind({this, &Self::OnTeamBonusChanged});
        }
    }
    feedbackModules.clear();
    // Without an environment there are no agents to search, so the list stays empty until the
    // event fires again.
    if (!environment) {
        return;
    }
    for (const Ref<Quillon::Agent>& agent : environment->Agents()) {
        // Only referees of the matching team are followed; the rest would report bonuses that do
        // not belong to this row.
        if (agent->jobName != JobHelper::REFEREE || agent->teamName != RefereeTeam()) {
            continue;
        }
        if (const Ref<FeedbackModule> feedback = agent->GetModule<FeedbackModule>()) {
            feedbackModules.emplace_back(feedback.Get());
            feedback->teamBonusChanged.SetBound({this, &Self::OnTeamBonusChanged}, true);
        }
    }
}

void TeamBonusBattleView::OnTeamBonusChanged(const std::string& teamBonusId, FeedbackEnum type)
{
    // The loop does not stop at the first match, so all widgets with this id change together. An
    // id without a widget changes nothing.
    for (const Handle<TeamBonusBattleWidget>& widget : teamBonusBattleWidgets) {
        if (!widget || widget->TeamBonusId() != teamBonusId) {
            continue;
        }
        switch (type) {
        case FeedbackEnum::HIDE_TEAM_BONUS:
            widget->SetInactive();
            break;
        case FeedbackEnum::SHOW_TEAM_BONUS:
            widget->SetActive();
            break;
        case FeedbackEnum::HIGHLIGHT_TEAM_BONUS:
            widget->SetHighlighted();
            break;
        default:
            LiveLogger::LogError(FormatText("The feedback type : {0} is not handled.", EnumName(type)));
            break;
        }
    }
}

} // namespace Halberd
