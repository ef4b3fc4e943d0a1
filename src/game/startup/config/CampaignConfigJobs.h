#pragma once

#include "game/data/campaigns/CampaignModel.h"
#include "game/data/loot/LootTableModel.h"
#include "game/startup/config/InitConfigJob.h"

namespace Halberd {

/// Campaigns, chapters and missions. The first mission of the normal campaign becomes the player's current one.
class InitCampaignConfigJob final : public GuardedConfigJob<CampaignModel>
{
    DECLARE_TYPE(InitCampaignConfigJob, GuardedConfigJob<CampaignModel>);

public:
    static void Describe(TypeBuilder<InitCampaignConfigJob>& type);

private:
    struct Lists;

    Task<> OnRun() override;

    void SelectFirstMission(const Lists& lists) const;
};

/// Loot tables, and the rewards of each mission and chapter.
class InitLootTableConfigJob final : public GuardedConfigJob<LootTableModel>
{
    DECLARE_TYPE(InitLootTableConfigJob, GuardedConfigJob<LootTableModel>);

public:
    static void Describe(TypeBuilder<InitLootTableConfigJob>& type);

private:
    Task<> OnRun() override;
    void FinalizeData() override;
};

} // namespace Halberd
