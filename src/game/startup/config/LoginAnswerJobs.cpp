#include "game/startup/config/LoginAnswerJobs.h"

#include "base/types/Type.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/motd/MOTDModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/startup/config/CampaignConfigJobs.h"
#include "game/startup/config/CommonConfigJobs.h"
#include "game/startup/jobs/DeviceJobs.h"

namespace Halberd {

void InitDateConfigJob::Describe(TypeBuilder<InitDateConfigJob>& type)
{
    type.Mark(DependsOn::Of<InitDeviceParamsJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

void InitDateConfigJob::FinalizeData()
{
    DateModel& dates = *GetTesselModel<DateModel>(this);
    dates.ParseServerDates();
    dates.SetState(Tessel::ModelState::READY);
}

void InitMotdConfigJob::Describe(TypeBuilder<InitMotdConfigJob>& type)
{
    type.Mark(DependsOn::Of<InitDeviceParamsJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

void InitMotdConfigJob::FinalizeData()
{
    MOTDModel& messages = *GetTesselModel<MOTDModel>(this);
    messages.LinkItemsAndConfigs();
    messages.SetState(Tessel::ModelState::READY);
}

void InitStoreConfigJob::Describe(TypeBuilder<InitStoreConfigJob>& type)
{
    type.Mark(DependsOn::Of<InitItemsConfigJob, InitLootTableConfigJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

void InitStoreConfigJob::FinalizeData()
{
    StoreModel& store = *GetTesselModel<StoreModel>(this);
    store.InitializeAfterLogin(*GetModel<LootTablesConfigModel>());
    store.SetState(Tessel::ModelState::READY);
}

} // namespace Halberd
