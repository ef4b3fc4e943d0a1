/*
 * Fills the campaign choice screen with a tile for each visible campaign and leads from a picked
 * tile to its missions. When PVECampaignChoiceState becomes current, CheckViewActivate shows the
 * root, writes the header, refills the tiles and scrolls to the first one. RefreshAll joins the
 * campaign config with the player's progress and unlocks, so those models must be resolved before
 * the state is entered. Picking a campaign selects it first and changes the state afterwards.
 */
#include "game/ui/campaigns/PveCampaignChoiceView.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/unlockables/UnlockableConfig.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/ui/campaigns/CampaignTileWidget.h"

namespace Halberd {

void PveCampaignChoiceView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _campaignModel = GetModel<CampaignsConfigModel>();
}

// The base class sees every state change first. A null state or a different state gets nothing
// further here.
void PveCampaignChoiceView::CheckViewActivate(const StateController* state)
{
    Super::CheckViewActivate(state);
    if (!state || !state->Is<PVECampaignChoiceState>()) {
        return;
    }
    _root->SetActive(true);
    RefreshHeader();
    RefreshAll();
    ScrollToFirstTile();
}

void PveCampaignChoiceView::RefreshHeader()
{
    _titleHeader->SetHeader("CAMPAIGN_MODE_TITLE"_key.GetReadable(), "CAMPAIGN_MODE_SUBTITLE"_key.GetReadable());
}

/// Completion is whole percent, counted in integers so that 53 of 100 reads 53.
void PveCampaignChoiceView::RefreshAll()
{
    // Both the index of the next tile and the final count. A hidden campaign uses up no index:
    // with three campaigns and the second hidden, tiles 0 and 1 are filled and EndOfRefresh gets
    // 2.
    int tileCount = 0;
    for (const auto& [campaignId, campaign] : _campaignModel->campaignsById) {
        if (!campaign->isVisible) {
            continue;
        }
        // The pool is asked for this index before the tile list is indexed with it.
        CheckTilePool(tileCount);
        CampaignTileWidget& tile = *_campaignTilePool->GetAllTiles()[tileCount];
        ++tileCount;

        Ref<Sprite> background =
            Assets().Load<Sprite>(campaign->tileBackground, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        // The text keys end in the upper-case text id, while the tile itself is identified by the
        // map key.
        const std::string textId = Unicode::ToUpper(campaign->id);
        tile.SetCommons(campaignId, Localization::GetReadable(LocalizationHelper::CAMPAIGN_TITLE + textId),
                        Localization::GetReadable(LocalizationHelper::CAMPAIGN_SUBTITLE + textId),
                        std::move(background), campaign->tileBorderColor,
                        LoadUIEffectIfExists<BorderAnimationStruct>(campaign->tileBorderFX),
                        LoadUIEffectIfExists<TileAnimationStruct>(campaign->tileFX), campaign->parallaxImg1,
                        campaign->parallaxImg2, campaign->parallaxImg3, GameMode::CAMPAIGN);

        const int* completed = _playerProgressionModel->allCampaignCompletedCpt.Find(campaignId);
        const int* total = _playerProgressionModel->allCampaignTotalCpt.Find(campaignId);
        if (completed && total && *total > 0) {
            // The division rounds down: 2 of 3 gives 200 / 3 = 66, and 199 of 200 gives 99, so 100
            // is not shown early. The test above keeps a zero total out of the division.
            tile.SetCompletion(*completed * 100 / *total);
        }
        tile.HideHeader();
        tile.HideInfoButton();
        tile.HideTimer();
        tile.SetDesaturateColor(CustomColorHelper::MARIN_BLUE);

        if (_playerProgressionModel->HasPlayerUnlockable(campaign->AsUnlockable())) {
            tile.SetState(CampaignTileStateEnum::AVAILABLE);
            continue;
        }
        tile.SetState(CampaignTileStateEnum::LOCKED);
        // The entry is dereferenced directly, so a visible campaign that can be locked needs one
        // in the unlockables config.
        const int level = _unlockableModel->unlockablesByType.At(campaign->AsUnlockable())->value;
        tile.SetRequirement(Strings::Replace("MIN_LVL_REQUIREMENT"_key.GetReadable(), LocalizationHelper::PLAYER_LEVEL,
                                             std::to_string(level)));
    }
    _campaignTilePool->EndOfRefresh(tileCount);
}

void PveCampaignChoiceView::OnSelectCampaign(uint32_t campaignId)
{
    // The selection comes before the state change because the mission header reads the current
    // battle context as soon as the new state is entered.
    Execute(SelectCampaignCommand{.campaignId = campaignId, .selectionType = PveFlowType::CAMPAIGN_LAST_MISSION});
    StateMachine().ChangeState<PVEMissionChoiceState>();
}

} // namespace Halberd
