/*
 * Shows the loot of the last purchase whenever the game is in OfferPurchasedState.
 * CheckViewActivate runs once at setup and again on each state change; on entry it switches the
 * root on and calls RefreshRewards. That fills the pooled tiles from the store model's
 * lastLootPurchased, takes colours and tier from the current offer's border colour, and starts the
 * Ceremony routine, which drives the animator and then the tiles' motion sequence. The continue
 * button asks the state proxy service to restore the state and leaves hiding the root to the state
 * handler.
 */
#include "game/ui/store/OfferPurchasedView.h"
#include "game/ui/store/StorePictures.h"

#include "base/tasks/Waits.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/store/StoreModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/items/ItemTileWidget.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr char CEREMONY_TRIGGER[] = "PlayCeremony";
constexpr char TIER_PARAMETER[] = "Tier";
constexpr char CEREMONY_TIER2_EVENT[] = "Ev_BundlePostProcess_Ceremony_Tier2";
// Indexed by the flare index constants of the class, so the order must stay blue, magenta, yellow.
constexpr std::array<const char*, 3> FLARE_SPRITES_PATHS = {
    PathHelper::STORE_RARITY_FLARE_BLUE, PathHelper::STORE_RARITY_FLARE_MAGENTA, PathHelper::STORE_RARITY_FLARE_YELLOW};
constexpr int REWARD_TILE_MASK = ItemTileStyleEnum::TOKENS | ItemTileStyleEnum::FIND;

} // namespace

void OfferPurchasedView::Describe(TypeBuilder<OfferPurchasedView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("scrollRect", &Self::_scrollRect).Required();
    type.Field("continueButton", &Self::_continueButton).Required();
    type.Field("title", &Self::_title).Required();
    type.Field("pool", &Self::_pool).Required();
    type.Field("animator", &Self::_animator).Required();
    type.Field("rarityFlares", &Self::_rarityFlares).Required();
    // Unlike the other fields this one is optional; with an empty list ApplyRarity tints nothing.
    type.Field("rarityColorImages", &Self::_rarityColorImages);
}

void OfferPurchasedView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    storeModel = GetTesselModel<StoreModel>(this);
    itemsModel = GetModel<ItemsConfigModel>();
    gearsConfigModel = GetModel<GearsConfigModel>();
    stateProxyService = GetService<ApplicationStateProxyService>();
    _pool->Init(true, true, false);
    _title->SetColor(CustomColorHelper::SUN_YELLOW);
    _continueButton->InitButton();
    _continueButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnContinueClicked},
                                                                .title = "CONTINUE"_key.GetReadable(true)});
    _continueButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    // The pool has given the grid of the scroll content the size of its tile.

    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The signal reports changes from now on, so the state that is already current is applied by
    // hand.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void OfferPurchasedView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
}

void OfferPurchasedView::ApplicationStateChangedHandler(StateController*, StateController& toState)
{
    CheckViewActivate(&toState);
}

// A null state counts as not shown. Only the root is switched, so the subscription to state
// changes can bring it back later.
void OfferPurchasedView::CheckViewActivate(const StateController* state)
{
    const bool isShown = state && state->Is<OfferPurchasedState>();
    _root->SetActive(isShown);
    if (isShown) {
        _pool->Owner().SetActive(true);
        RefreshRewards();
    }
}

void OfferPurchasedView::RefreshRewards()
{
    // Counts the tiles filled, not the rewards read, so skipped rewards leave no gap. With three
    // rewards of which the second has no config, tiles 0 and 1 are filled and EndOfRefresh
    // receives 2.
    int used = 0;
    for (const RewardList& list : storeModel->lastLootPurchased) {
        for (const auto& [itemId, quantity] : list.rewards) {
            const Ref<ItemConfig> item = ItemHelper::GetItem(itemId, *itemsModel, *gearsConfigModel);
            if (!item) {
                LiveLogger::LogWarning(fmt::format(
                    "[OfferPurchasedView] RefreshRewards: Did not found the item config for the loot id {0}", itemId));
                continue;
            }
            if (item->iconPath.empty()) {
                LiveLogger::LogWarning("[OfferPurchasedView] RefreshRewards: invalid iconPath : " + item->iconPath +
                                       " for the item : " + std::to_string(itemId));
                continue;
            }
            _pool->GetTile(used).SetItemTile(StorePictures::Load(item->iconPath), quantity, itemId, REWARD_TILE_MASK,
                                             true);
            ++used;
        }
    }
    _pool->EndOfRefresh(used);

    // The rarity must be applied before Ceremony starts, because the routine reads currentTier.
    if (const Ref<StoreOffer> offer = storeModel->CurrentStoreOffer()) {
        ApplyRarity(offer->borderColor);
    }
    StartRoutine(Ceremony());
}

// Maps the border colour to a tint, a flare sprite and a tier. The comparison is an exact string
// match: "#B07CFB" gives the magenta flare and tier 2, whereas the same colour in lower case, like
// an unknown or empty value, keeps the blue defaults and tier 1.
void OfferPurchasedView::ApplyRarity(const std::string& borderColor)
{
    Color color = CustomColorHelper::AZUR;
    int flare = BLUE_FLARE_INDEX;
    int tier = 1;
    if (borderColor == YELLOW_BORDER) {
        color = *Color::FromHtml(YELLOW_BORDER);
        flare = YELLOW_FLARE_INDEX;
        tier = 3;
    } else if (borderColor == PURPLE_BORDER) {
        color = CustomColorHelper::BUNDLE_HALO_PURPLE;
        flare = MAGENTA_FLARE_INDEX;
        tier = 2;
    }

    for (const Handle<Image>& image : _rarityColorImages) {
        if (image) {
            // Only red, green and blue are replaced; each image keeps its own alpha, so
            // differences in transparency between them survive the tint.
            image->SetColor({color.r, color.g, color.b, image->GetColor().a});
        }
    }
    // Each flare is loaded when its rarity first appears and then reused for the life of the view.
    if (!rarityFlareSprites[flare]) {
        rarityFlareSprites[flare] = StorePictures::Load(FLARE_SPRITES_PATHS[flare]);
    }
    _rarityFlares->SetSprite(rarityFlareSprites[flare]);
    currentTier = tier;
}

Task<> OfferPurchasedView::Ceremony()
{
    // The trigger and the tier are both set before the first wait, so the animator receives them
    // in the same frame.
    _animator->SetTrigger(CEREMONY_TRIGGER);
    _animator->SetInteger(TIER_PARAMETER, currentTier);
    // Tiers 2 and 3 share this one event; tier 1 sends none.
    if (currentTier > 1) {
        GameAccessor::Dispatch(SendSingleEventCommand{.eventName = CEREMONY_TIER2_EVENT, .isDelayed = true});
    }
    co_await NextFrame();
    // The pool may have no sequence, so the pointer is checked here and in OnContinueClicked.
    if (MotionSequence* sequence = _pool->motionSequence()) {
        sequence->PlayForward();
    }
}

void OfferPurchasedView::OnContinueClicked(int)
{
    // Leaving early ends the tiles' motion first, so that it is not left running once the view is
    // hidden.
    if (MotionSequence* sequence = _pool->motionSequence()) {
        sequence->Skip();
    }
    stateProxyService->RestoreState();
}

} // namespace Halberd
