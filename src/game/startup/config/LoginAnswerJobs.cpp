/*
 * Finishes the date, message and store models once their data is in place, setting each to READY
 * only after its own last step has run. The store has an earlier phase as well: it asks the
 * platform's store about the products behind real-money offers and records the answers in
 * IAPModel, which the final step then hands to the store model. None of these jobs is available in
 * the sandbox mode.
 */
#include "game/startup/config/LoginAnswerJobs.h"

#include "base/object/Global.h"
#include "base/tasks/Future.h"
#include "base/types/Type.h"
#include "engine/online/PlatformStore.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/motd/MOTDModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/startup/config/CampaignConfigJobs.h"
#include "game/startup/config/CommonConfigJobs.h"
#include "game/startup/jobs/DeviceJobs.h"

#include <algorithm>

namespace Halberd {

void InitDateConfigJob::Describe(TypeBuilder<InitDateConfigJob>& type)
{
    type.Mark(DependsOn::Of<InitDeviceParamsJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

void InitDateConfigJob::FinalizeData()
{
    DateModel& dates = *GetTesselModel<DateModel>(this);
    // The state changes after the parse, so code that checks for READY finds the dates already
    // parsed.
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

Task<> InitStoreConfigJob::Run()
{
    Engine::PlatformStore* platformStore = FindGlobal<Engine::PlatformStore>();
    std::vector<std::string> ids;
    for (const Ref<StoreOffer>& offer : GetTesselModel<StoreModel>(this)->offers) {
        // An offer can name two packs. With packName "b" and oldPackName "a" both ids are asked
        // for, while an empty name or one already in the list is skipped, so the store gets each
        // id once.
        for (const std::string* name : {&offer->packName, &offer->oldPackName}) {
            if (offer->isRealMoney && !name->empty() && std::ranges::find(ids, *name) == ids.end()) {
                ids.push_back(*name);
            }
        }
    }
    // With no platform store or no real-money offer there is nothing to ask, and IAPModel keeps
    // its products and culture as they were.
    if (!platformStore || ids.empty()) {
        co_return;
    }
    // Joins the callback to this coroutine: the lambda holds its own copy of the future, and
    // resolving that copy lets the loop below go on.
    const Future<std::vector<Engine::PlatformStore::Product>> listed("the platform store's products");
    const std::string culture(GetModel<LocalizationModel>()->Culture().name);
    platformStore->LoadProducts(
        ids, culture,
        {this, [listed](const std::vector<Engine::PlatformStore::Product>& products) { listed.Resolve(products); }});
    IAPModel& iapModel = *GetModel<IAPModel>();
    // Keeps the culture that was sent with the request, so the model can tell which language the
    // product texts were asked for in.
    iapModel.productsCulture = culture;
    for (const Engine::PlatformStore::Product& product : co_await listed) {
        auto record = New<StoreProduct>();
        record->id = product.id;
        record->type = product.type;
        record->itemtype = product.itemType;
        record->title = product.title;
        record->tier = product.tier;
        record->currency_iso = product.currencyIso;
        record->price = product.price;
        record->description = product.description;
        record->json = product.json;
        record->formattedPrice = product.formattedPrice;
        record->verified = true;
        iapModel.products.Set(record->id, record);
    }
}

void InitStoreConfigJob::FinalizeData()
{
    StoreModel& store = *GetTesselModel<StoreModel>(this);
    // Reads the products that Run recorded and the loot tables, which is why the job depends on
    // InitLootTableConfigJob.
    store.InitializeAfterLogin(*GetModel<IAPModel>(), *GetModel<LootTablesConfigModel>());
    store.SetState(Tessel::ModelState::READY);
}

} // namespace Halberd
