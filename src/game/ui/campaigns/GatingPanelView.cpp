/*
 * Shows the entry conditions of the battle being prepared, split into a hard and a soft section.
 * Once the models are ready the panel subscribes to changes of the battle context and refreshes;
 * each change then rebuilds the whole list from scratch. A refresh asks CurrentConditions for the
 * conditions that fit the context's mode, turns each into texts and an icon, and adds it to its
 * section. Sections and panel are then shown according to what was added, unless the panel has
 * been told to stay visible when empty.
 */
#include "game/ui/campaigns/GatingPanelView.h"

#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/GatingConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpAssignmentMissionConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/StatDescripton.h"
#include "game/helpers/ids/StatIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/GatingHelper.h"
#include "game/ui/deployment/GatingTypeWidget.h"

namespace Halberd {

void GatingPanelView::Describe(TypeBuilder<GatingPanelView>& type)
{
    type.Field("hardGatings", &Self::hardGatings).Required();
    type.Field("softGatings", &Self::softGatings).Required();
    type.Field("softIcon", &Self::softIcon);
}

// The order matters: Refresh uses the models and both sections, so the models are fetched and the
// sections initialised before the first refresh at the end.
void GatingPanelView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    soldiersModel = GetModel<SoldiersConfigModel>();
    itemsModel = GetModel<ItemsConfigModel>();
    playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    eventModel = GetTesselModel<EventModel>(this);
    campaignModel = GetModel<CampaignsConfigModel>();
    guildConfigModel = GetModel<GuildsConfigModel>();
    hardGatings->Init("GATING_REQUIRED_SOLDIERS"_key.ToUpper(), nullptr);
    softGatings->Init("GATING_SOFT_CONDITION"_key.ToUpper(), softIcon);
    // Unbinding first keeps the handler bound once if this method runs again; otherwise one change
    // of context would refresh the panel twice.
    teamDeploymentModel->battleContextChanged.Unbind({this, &Self::OnBattleContextChanged});
    teamDeploymentModel->battleContextChanged.Bind({this, &Self::OnBattleContextChanged});
    Refresh();
}

void GatingPanelView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    // The model is fetched only when the view becomes ready, so a panel destroyed before that has
    // nothing to unbind from.
    if (teamDeploymentModel) {
        teamDeploymentModel->battleContextChanged.Unbind({this, &Self::OnBattleContextChanged});
    }
}

// The context that arrives is ignored, because Refresh reads the current one from the model. Both
// ways into a refresh thus work on the same source.
void GatingPanelView::OnBattleContextChanged(BattleContext& /*newContext*/)
{
    Refresh();
}

// The flag is one-way: nothing here clears it. The panel is activated at once, without waiting for
// the next refresh.
void GatingPanelView::DisplayPanelEvenIfEmpty()
{
    _isPanelDisplayedEvenIfEmpty = true;
    Owner().SetActive(true);
}

/// Nothing for a mode without conditions, or for a mission, chapter or assignment that is not configured.
std::vector<GatingConfig> GatingPanelView::CurrentConditions() const
{
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    if (!context) {
        return {};
    }
    switch (context->mode) {
    case GameMode::GUILD_ENLIST: {
        // The assignment's index exists only on the enlistment kind of context, hence the cast,
        // which is checked together with the lookup and the range. With three missions configured,
        // indices 0 to 2 pass, while -1 and 3 give no conditions.
        const auto* enlistment = Cast<EnlistmentBattleContext>(context.Get());
        const auto* missions = guildConfigModel->assignmentMissionsByAssignmentId.Find(context->missionId);
        if (!enlistment || !missions || enlistment->assignmentMissionIndex < 0 ||
            enlistment->assignmentMissionIndex >= std::ssize(*missions)) {
            return {};
        }
        return (*missions)[enlistment->assignmentMissionIndex]->gatings;
    }
    case GameMode::EVENT: {
        const Ref<EventMissionConfig> mission = eventModel->idToMissionConfig.GetOr(context->missionId, nullptr);
        return mission ? mission->gatingConfigs : std::vector<GatingConfig>();
    }
    case GameMode::CAMPAIGN: {
        // The chapter is optional in the context and must be tested before it is dereferenced for
        // the lookup.
        if (!context->chapterId) {
            return {};
        }
        const Ref<ChapterConfig> chapter = campaignModel->chaptersById.GetOr(*context->chapterId, nullptr);
        return chapter ? chapter->parameters : std::vector<GatingConfig>();
    }
    default:
        return {};
    }
}

void GatingPanelView::Refresh()
{
    // Undoes the hiding of an earlier refresh. The early return for the flag further down relies
    // on it, as it leaves before the panel's visibility is set again.
    Owner().SetActive(true);
    hardGatings->ClearGatings();
    softGatings->ClearGatings();
    bool hasHard = false;
    bool hasSoft = false;
    // The conditions come back by value, and the loop keeps that temporary list alive until it
    // ends, so the references into it stay valid.
    for (const GatingConfig& condition : CurrentConditions()) {
        // One NONE entry ends the refresh and hides the whole panel, regardless of the entries
        // before it and of the flag for empty panels.
        if (condition.type == GatingType::NONE) {
            Owner().SetActive(false);
            return;
        }
        if (condition.type != GatingType::HARD && condition.type != GatingType::SOFT) {
            continue;
        }
        const std::string typeText =
            Unicode::ToUpper(GatingHelper::GetGatingParamTypeText(condition, *soldiersModel, *itemsModel));
        const std::string iconPath =
            GatingHelper::GetGatingIconPath(condition.paramType, condition.paramValue, *soldiersModel, *itemsModel);
        // The second path is the image to fall back on, so a condition is listed even when its own
        // icon cannot be loaded.
        const Ref<Sprite> icon = Assets().Load<Sprite>(iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        if (condition.type == GatingType::HARD) {
            const std::string name = Unicode::ToUpper(GatingHelper::GetGatingParamText(
                condition.paramType, condition.paramValue, *soldiersModel, *itemsModel));
            // A hard condition is a requirement and not a bonus, so it carries a name and no
            // percentage.
            hardGatings->AddGating(typeText, name, icon, true, std::nullopt);
            hasHard = true;
        } else {
            AddSoftGating(condition, typeText, icon);
            hasSoft = true;
        }
    }
    // With the flag set, visibility no longer depends on the contents, so the three lines below
    // are skipped.
    if (_isPanelDisplayedEvenIfEmpty) {
        return;
    }
    // A section shows only if something was added to it. One soft condition and no hard one hides
    // the hard section and shows the soft one and the panel; no condition at all hides all three.
    hardGatings->Owner().SetActive(hasHard);
    softGatings->Owner().SetActive(hasSoft);
    Owner().SetActive(hasHard || hasSoft);
}

/// A bonus of points counts first; otherwise the rule names the stat that it raises.
void GatingPanelView::AddSoftGating(const GatingConfig& condition, const std::string& typeText, const Ref<Sprite>& icon)
{
    if (condition.bonusPointsPercent > 0) {
        softGatings->AddGating(typeText, "GATING_BONUS_POINTS"_key.ToUpper(), icon, false,
                               condition.bonusPointsPercent);
        return;
    }
    std::string statName;
    // Two lookups lead from the rule's index to a stat and from the stat to its description. If
    // either fails the name stays empty, and the rule is still listed with its percentage.
    if (const StatType* stat = StatIdHelper::IdToStatEnum().Find(condition.bonusStatIndex)) {
        if (const StatDescripton* description = soldiersModel->statDescriptionsById.Find(static_cast<int>(*stat))) {
            statName = Localization::Get(description->nameKey, true);
        }
    }
    softGatings->AddGating(typeText, statName, icon, false, condition.bonusStatPercent);
}

} // namespace Halberd
