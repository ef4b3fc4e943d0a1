/*
 * Shared part of the campaign choice screens: it fetches the models, follows the application's
 * state and prepares the pooled tiles. Every state change runs through CheckViewActivate, which
 * here can only hide the root. Subclasses extend that method to show and fill the screen, calling
 * CheckTilePool for an index before they use its tile.
 */
#include "game/ui/campaigns/AbstractCampaignChoiceView.h"

#include "game/kit/toolkit/sections/HeaderWidgets.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/states/StateMachine.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/states/MissionStates.h"
#include "game/ui/campaigns/CampaignTileWidget.h"

namespace Halberd {

void AbstractCampaignChoiceView::Describe(TypeBuilder<AbstractCampaignChoiceView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("campaignTilePool", &Self::_campaignTilePool).Required();
    type.Field("titleHeader", &Self::_titleHeader).Required();
}

void AbstractCampaignChoiceView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _unlockableModel = GetModel<UnlockablesConfigModel>();
}

void AbstractCampaignChoiceView::OnCustomViewInitialized()
{
    Super::OnCustomViewInitialized();
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The current state was entered before the handler was added, so it is checked by hand.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void AbstractCampaignChoiceView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    _playerProgressionModel = nullptr;
    _playerSessionModel = nullptr;
    _unlockableModel = nullptr;
}

void AbstractCampaignChoiceView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckViewActivate(&to);
}

void AbstractCampaignChoiceView::CheckViewActivate(const StateController* state)
{
    // A null state counts as outside the campaign choice and hides the screen.
    const bool isCampaignChoice =
        state && (state->Is<BaseCampaignChoiceState>() || state->Is<EventChildCampaignChoiceState>());
    if (!isCampaignChoice) {
        _root->SetActive(false);
    }
}

void AbstractCampaignChoiceView::ScrollToFirstTile() const
{
    // A root without a scroll view is left as it is.
    if (ScrollView* scroll = _root->GetComponent<ScrollView>()) {
        scroll->SetHorizontalNormalizedPosition(0);
    }
}

void AbstractCampaignChoiceView::CheckTilePool(int index)
{
    // Asked before GetTile, which supplies the tile for this index; asked afterwards, a new tile
    // could pass for an old one and miss its Init.
    const bool isNew = _campaignTilePool->IsMissing(index);
    CampaignTileWidget& tile = _campaignTilePool->GetTile(index);
    if (isNew) {
        tile.Init();
    }
    // Tiles are reused between refreshes, so the old callbacks go first; otherwise one tap could
    // select a campaign several times.
    tile.onTileClick.Dispose();
    tile.onTileClick.Bind({this, &Self::OnSelectCampaign});
    tile.onInfoButtonClick.Dispose();
    tile.onInfoButtonClick.Bind({this, &Self::OnCampaignInfoClick});
}

} // namespace Halberd
