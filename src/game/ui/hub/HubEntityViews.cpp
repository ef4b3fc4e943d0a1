#include "game/ui/hub/HubEntityViews.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/states/StateMachine.h"
#include "game/app/states/ApplicationStateProxyService.h"
#include "game/app/states/MissionStates.h"
#include "game/app/states/StoreStates.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/tracking/KPITrackingService.h"
#include "game/tracking/TrackingHelper.h"

namespace Halberd {
namespace {

constexpr char CAMPAIGN_TITLE_KEY_PREFIX[] = "CAMPAIGN_TITLE_";

[[noreturn]] void ThrowNoUnlockable()
{
    throw InvalidOperationError("not implemented");
}

} // namespace

void HubCampaignCompletionWidget::Describe(TypeBuilder<HubCampaignCompletionWidget>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("completion", &Self::_completion).Required();
    type.Field("background", &Self::_background);
}

void HubCampaignCompletionWidget::Init(const std::string& title, bool isAlternate)
{
    _title->SetText(title);
    if (_background) {
        _background->SetColor(isAlternate ? CustomColorHelper::SUN_YELLOW : CustomColorHelper::ALERT_RED);
    }
}

void HubCampaignCompletionWidget::UpdateCompletion(int percent)
{
    _completion->SetText(std::to_string(percent) + "%");
}

UnlockableType AlwaysOpenHUBEntityView::unlockableType() const
{
    ThrowNoUnlockable();
}

UnlockableType ComingSoonHUBEntityView::unlockableType() const
{
    ThrowNoUnlockable();
}

void CampaignHUBEntityView::Describe(TypeBuilder<CampaignHUBEntityView>& type)
{
    type.Field("campaignCompletionParent", &Self::_campaignCompletionParent).Required();
    type.Field("campaignCompletionTemplate", &Self::_campaignCompletionTemplate).Required();
}

int CampaignHUBEntityView::CompletionPercent(int completed, int total)
{
    if (total <= 0) {
        return 0;
    }
    return static_cast<int>(static_cast<int64_t>(completed) * 100 / total);
}

void CampaignHUBEntityView::InitializationComplete()
{
    Super::InitializationComplete();
    _campaignModel = GetModel<CampaignsConfigModel>();
    for (const uint32_t campaignId : _campaignModel->campaignsDisplayedInHUB) {
        SceneObject& line = Instantiate(*_campaignCompletionTemplate, &_campaignCompletionParent->Owner());
        _campaignIdToCompletionWidget.Add(campaignId, line.GetComponent<HubCampaignCompletionWidget>());
    }
    InitCompletionLines();
    _localizationModel->localizationUpdated.Add({this, &Self::OnLocalizationUpdated});
    _playerProgressionModel->campaignCompletionUpdated.Bind({this, &Self::RefreshCompletion});
    RefreshCompletion();
}

void CampaignHUBEntityView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_playerProgressionModel) {
        _playerProgressionModel->campaignCompletionUpdated.UnbindAll(this);
    }
}

void CampaignHUBEntityView::InitCompletionLines()
{
    int index = 0;
    for (const auto& [campaignId, widget] : _campaignIdToCompletionWidget) {
        const Ref<CampaignConfig> campaign = _campaignModel->campaignsById.GetOr(campaignId, nullptr);
        const std::string textId = campaign ? campaign->id : std::to_string(campaignId);
        widget->Init(Localization::Get(CAMPAIGN_TITLE_KEY_PREFIX + textId, true), index % 2 == 0);
        ++index;
    }
}

void CampaignHUBEntityView::RefreshCompletion()
{
    const PlayerProgressionModel& player = *_playerProgressionModel;
    for (const auto& [campaignId, widget] : _campaignIdToCompletionWidget) {
        const int* completed = player.hubCampaignCompletedCpt.Find(campaignId);
        const int* total = player.hubCampaignTotalCpt.Find(campaignId);
        if (completed && total) {
            widget->UpdateCompletion(CompletionPercent(*completed, *total));
        }
    }
}

void CampaignHUBEntityView::OnLocalizationUpdated(const CultureInfoEx&)
{
    InitCompletionLines();
}

void CampaignHUBEntityView::OnNormalButtonClick(int index)
{
    Super::OnNormalButtonClick(index);
    StateMachine().ChangeState<PVECampaignChoiceState>();
}

void StoreHUBEntityView::OnNormalButtonClick(int)
{
    GetService<KPITrackingService>()->StartMeasuring(TrackingHelper::LOADING_TIMES_STORE);
    GetService<ApplicationStateProxyService>()->ChangeState<StoreState>();
}

void GachaHUBEntityView::OnNormalButtonClick(int)
{
    GetService<KPITrackingService>()->StartMeasuring(TrackingHelper::LOADING_TIMES_GACHA_STORE);
    GetService<ApplicationStateProxyService>()->ChangeState<GachaStoreState>();
}

} // namespace Halberd
