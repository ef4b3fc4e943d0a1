/*
 * Offers the player up to three store offers of one category and opens the one that is clicked.
 * Initialize fetches the models and then fills the tiles; a click makes the offer current in the
 * store model, closes the popup and changes to the state that shows the offer.
 */
#include "game/ui/gacha/TamberlinChoicePopup.h"

#include "engine/scene/SceneObject.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/store/StoreTileWidget.h"

namespace Halberd {

void TamberlinChoicePopup::Describe(TypeBuilder<TamberlinChoicePopup>& type)
{
    type.Field("title", &Self::title);
    type.Field("firstOffer", &Self::firstOffer).Required();
    type.Field("secondOffer", &Self::secondOffer).Required();
    type.Field("thirdOffer", &Self::thirdOffer).Required();
}

void TamberlinChoicePopup::Initialize()
{
    IPopup::Initialize();
    storeModel = GetTesselModel<StoreModel>(this);
    playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    // Must come after the store model is fetched, because RefreshAll reads its offers.
    RefreshAll();
}

void TamberlinChoicePopup::OnDestroy()
{
    Super::OnDestroy();
    // The handles are tested because a tile may be unset or already gone by now.
    for (const Handle<StoreTileWidget>& tile : {firstOffer, secondOffer, thirdOffer}) {
        if (tile) {
            tile->onClick().UnbindAll(this);
        }
    }
}

void TamberlinChoicePopup::RefreshAll()
{
    if (title) {
        title->SetText("TUTORIAL_SOLDIER_CHOICE_POPUP_TITLE"_key.GetReadable(true));
    }
    std::vector<Ref<StoreOffer>> choices;
    for (const Ref<StoreOffer>& offer : storeModel->offers) {
        // Keeps the store's own order and ignores matches after the third.
        if (choices.size() < 3 && offer->category == StoreCategoryIdHelper::TAMBERLIN_ID) {
            choices.push_back(offer);
        }
    }
    const Handle<StoreTileWidget> tiles[] = {firstOffer, secondOffer, thirdOffer};
    for (size_t index = 0; index < std::size(tiles); ++index) {
        StoreTileWidget& tile = *tiles[index];
        // With two matching offers, the third tile is hidden and never bound; with none, all three
        // are hidden.
        if (index >= choices.size()) {
            tile.Owner().SetActive(false);
            continue;
        }
        tile.SetStoreTile(choices[index], nullptr, false, nullptr);
        tile.onClick().SetBound({this, &Self::OnOfferCliked}, true);
        tile.Owner().SetActive(true);
    }
}

void TamberlinChoicePopup::OnOfferCliked(StoreOffer& offer)
{
    // Taken before Close, since the offer is still read afterwards to choose the state and to pass
    // its reference.
    const Ref<StoreOffer> chosen = &offer;
    storeModel->SetCurrentStoreOffer(chosen);
    Close();
    // A gacha offer goes to its own content state, any other to the general store one; both get
    // the same kind of context.
    const TypeInfo& state = chosen->IsGacha() ? TypeOf<GachaContentState>() : TypeOf<StoreContentState>();
    StateMachine().ChangeState(state, New<OfferContentStateContext>(chosen->reference));
}

} // namespace Halberd
