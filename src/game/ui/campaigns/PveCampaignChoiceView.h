#pragma once

#include "game/ui/campaigns/AbstractCampaignChoiceView.h"

namespace Halberd {

class CampaignsConfigModel;

/// The campaigns, normal and hard: a tile for each visible one with its completion and, while it is closed, the level
/// that opens it. A tap goes to the campaign's furthest open mission.
class PveCampaignChoiceView final : public AbstractCampaignChoiceView
{
    DECLARE_TYPE(PveCampaignChoiceView, AbstractCampaignChoiceView);

public:
    static void Describe(TypeBuilder<PveCampaignChoiceView>& type) {}

    void RefreshAll();

private:
    void OnCustomTesselReady() override;
    void CheckViewActivate(const StateController* state) override;
    void RefreshHeader() override;
    void OnSelectCampaign(uint32_t campaignId) override;

    Handle<CampaignsConfigModel> _campaignModel;
};

} // namespace Halberd
