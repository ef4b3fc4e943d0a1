/*
 * Reports the end of the tutorial to the server and adds the offers from the answer to the store.
 * Creation raises a flag in the preferences; Execute merges the current recruits and offers with
 * those of a kept report, saves the result and sends it. Success deletes both preferences, whereas
 * a failure or soft error only marks the model as refused and leaves them for a later attempt. The
 * premature variant wraps the same steps, giving the answer a player model and updating the item
 * stock first.
 */
#include "game/meta/tutorial/CompleteLocalTutorialController.h"

#include "base/Error.h"
#include "engine/device/Preferences.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/store/PromptOffer.h"
#include "game/data/store/StoreModel.h"
#include "game/data/tutorial/TutorialCompleteModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/meta/prompts/PromptCommands.h"

#include <algorithm>

namespace Halberd {

namespace {

/// Adds the ids of `kept` that `ids` lacks.
void AddMissing(Json::Array& ids, const Json* kept)
{
    if (!kept || !kept->IsArray()) {
        return;
    }
    for (const Json& id : kept->AsArray()) {
        // Searching the growing list also drops repeats within `kept`: 3, 5 joined with 5, 7 gives
        // 3, 5, 7.
        if (std::ranges::find(ids, id) == ids.end()) {
            ids.push_back(id);
        }
    }
}

/// What an earlier report told, or nothing when there was none or its record does not read.
Json KeptReport()
{
    const Preferences& preferences = Global<Preferences>();
    if (!preferences.HasKey(PrefHelper::TUTORIAL_COMPLETE_REPORT)) {
        return Json::Members();
    }
    // A record that does not parse must not stop the new report from going out; Execute then
    // overwrites it.
    try {
        return Json::Parse(preferences.GetString(PrefHelper::TUTORIAL_COMPLETE_REPORT));
    } catch (const Error&) {
        return Json::Members();
    }
}

} // namespace

void CompleteLocalTutorialController::CreationComplete()
{
    Super::CreationComplete();
    // Raised at creation, before anything is sent, so that a game closed before the answer still
    // leaves the flag behind.
    Global<Preferences>().SetInt(PrefHelper::TUTORIAL_COMPLETE_STARTED, 1);
    _tutorialCompleteModel = GetTesselModel<TutorialCompleteModel>(this);
    _tutorialModel = GetModel<TutorialModel>();
}

void CompleteLocalTutorialController::Execute()
{
    Super::Execute();
    // Clears a refusal left by an earlier attempt.
    _tutorialCompleteModel->refused = false;

    Json::Array unlockedSoldiers;
    for (const auto& [soldierId, soldier] : _playerProgressionModel->soldierIdToSoldierProgression) {
        // The progression also lists soldiers who are still locked, and those are not reported.
        if (soldier->unlocked) {
            unlockedSoldiers.push_back(soldierId);
        }
    }
    Json::Array collectedOffers;
    for (const uint32_t offerId : _tutorialModel->purchasedOffers) {
        collectedOffers.push_back(offerId);
    }
    // A report sent again at a later launch starts from what the server has, which lacks the recruits and offers of
    // the tutorial: those of the earlier report go with it.
    const Json kept = KeptReport();
    AddMissing(unlockedSoldiers, kept.Find(RouteHelper::TUTORIAL_UNLOCKED_SOLDIERS));
    AddMissing(collectedOffers, kept.Find(RouteHelper::TUTORIAL_COLLECTED_OFFERS));
    const Json report = Json::Members{{RouteHelper::TUTORIAL_UNLOCKED_SOLDIERS, std::move(unlockedSoldiers)},
                                      {RouteHelper::TUTORIAL_COLLECTED_OFFERS, std::move(collectedOffers)}};
    // Saved before the request goes out, so the merged lists outlast a failed call or a closed
    // game and can be merged again next time.
    Global<Preferences>().SetString(PrefHelper::TUTORIAL_COMPLETE_REPORT, report.ToText());
    // The arrays were moved into the report, so they are read back from it. Both keys were set
    // just above, so Find has a result to dereference.
    _params.Set(RouteHelper::TUTORIAL_UNLOCKED_SOLDIERS, *report.Find(RouteHelper::TUTORIAL_UNLOCKED_SOLDIERS));
    _params.Set(RouteHelper::TUTORIAL_COLLECTED_OFFERS, *report.Find(RouteHelper::TUTORIAL_COLLECTED_OFFERS));
    PushActivity(
        {.name = RouteHelper::TUTORIAL_COMPLETE, .parameters = _params, .model = _tutorialCompleteModel.Lock()});
}

void CompleteLocalTutorialController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    TutorialCompleteModel& answer = *_tutorialCompleteModel;
    answer.SetState(Tessel::ModelState::READY);

    StoreModel& store = *_storeModel;
    store.adHocAdvert = answer.adHocAdvert;
    for (const Ref<PromptOffer>& promptOffer : store.adHocAdvert) {
        for (const AdHocPrompt& prompt : promptOffer->prompts) {
            const Ref<StoreOffer>& offer = prompt.Offer();
            // The store's list and its map by reference must stay in step. Without the lookup, an
            // offer shared by two prompts, or already in the store, would be listed twice. Prompts
            // without an offer are passed over.
            if (offer && !store.offersByRef.Contains(offer->reference)) {
                store.offers.push_back(offer);
                store.offersByRef.Set(offer->reference, offer);
            }
        }
    }
    // Sent once the store holds the new adverts and their offers, so that handlers find them
    // there.
    Dispatch(CheckAdhocAdvertsCommand());
    Global<Preferences>().DeleteKey(PrefHelper::TUTORIAL_COMPLETE_STARTED);
    Global<Preferences>().DeleteKey(PrefHelper::TUTORIAL_COMPLETE_REPORT);
}

void CompleteLocalTutorialController::NetworkActivityFail()
{
    _tutorialCompleteModel->refused = true;
}

// A refusal shows nothing: the flag stays, and the next launch tells the server again.
void CompleteLocalTutorialController::SoftErrorCatched(int)
{
    _tutorialCompleteModel->refused = true;
}

void CompleteLocalTutorialPrematureController::CreationComplete()
{
    // The base class fetches _tutorialCompleteModel, so it has to run before the line below uses
    // it.
    Super::CreationComplete();
    _tutorialCompleteModel->player = _playerProgressionModel.Lock();
}

void CompleteLocalTutorialPrematureController::NetworkActivitySuccess()
{
    const ItemsConfigModel& items = *_itemsModel;
    // Done before the base class handles the success, so the stock is up to date when that
    // dispatches the advert check.
    _playerProgressionModel->itemStock.UpdateAfterSync(items.itemIds, items.itemIdsByType);
    Super::NetworkActivitySuccess();
}

} // namespace Halberd
