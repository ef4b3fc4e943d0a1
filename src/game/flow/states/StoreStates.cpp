/*
 * Sets up the store and gacha states: Describe attaches marks to the type, and the constructor
 * hands ScreenState the names of the scenes. None of these classes derives from another, so each
 * has to attach StoreFeatureState itself to count as part of the store. The two content states
 * share one context class, and three states share one scene.
 */
#include "game/flow/states/StoreStates.h"

#include "game/flow/states/StateMarks.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/scenes/SceneHelper.h"

namespace Halberd {

using namespace ItemIdHelper;
using namespace SceneHelper;

void StoreState::Describe(TypeBuilder<StoreState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
    // The order is the display order. motionCurrencyIds stays empty, so this mark asks for no
    // animated counts.
    type.Mark(HeaderCurrencyAttribute{.currencyIds = {RAID_TOKENS, GOLD_PRESTIGE, PLATINUM_PRESTIGE, CASH, GOLD}});
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = true});
    type.Mark(StoreFeatureState());
    type.Mark(StateContextProvider::Of<StoreStateContext>());
}

StoreState::StoreState() : ScreenState({STORE_SCREEN_SCENE_NAME}) {}

void StoreContentState::Describe(TypeBuilder<StoreContentState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
    type.Mark(StoreFeatureState());
    type.Mark(StateContextProvider::Of<OfferContentStateContext>());
}

StoreContentState::StoreContentState() : ScreenState({STORE_CONTENT_SCREEN_SCENE_NAME}) {}

void OfferPurchasedState::Describe(TypeBuilder<OfferPurchasedState>& type)
{
    type.Mark(StoreFeatureState());
}

OfferPurchasedState::OfferPurchasedState() : ScreenState({OFFER_PURCHASED_SCREEN_SCENE_NAME}) {}

void CyclicStoreState::Describe(TypeBuilder<CyclicStoreState>& type)
{
    type.Mark(StoreFeatureState());
}

// The same scene as StoreState and GachaStoreState, but this type adds neither header marks nor a
// context provider of its own.
CyclicStoreState::CyclicStoreState() : ScreenState({STORE_SCREEN_SCENE_NAME}) {}

void GachaStoreState::Describe(TypeBuilder<GachaStoreState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
    type.Mark(HeaderCurrencyAttribute{.currencyIds = {GUILD_ORB_KEY, ARENA_ORB_KEY, COMMANDER_ORB_KEY, CASH, GOLD}});
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = true});
    type.Mark(StoreFeatureState());
    // GachaStoreStateContext has the same fields as StoreStateContext but is a separate class, so
    // one cannot stand in for the other by type.
    type.Mark(StateContextProvider::Of<GachaStoreStateContext>());
}

GachaStoreState::GachaStoreState() : ScreenState({STORE_SCREEN_SCENE_NAME}) {}

void GachaContentState::Describe(TypeBuilder<GachaContentState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
    type.Mark(StoreFeatureState());
    type.Mark(StateContextProvider::Of<OfferContentStateContext>());
}

GachaContentState::GachaContentState() : ScreenState({GACHA_CONTENT_SCREEN_SCENE_NAME}) {}

void GachaSequenceState::Describe(TypeBuilder<GachaSequenceState>& type)
{
    type.Mark(StoreFeatureState());
}

GachaSequenceState::GachaSequenceState() : ScreenState({GACHA_SEQUENCE_SCREEN_3D_SCENE_NAME}) {}

void GachaSoldierState::Describe(TypeBuilder<GachaSoldierState>& type)
{
    type.Mark(StoreFeatureState());
}

// The one state here that needs two scenes, a 3D and a 2D one.
GachaSoldierState::GachaSoldierState()
    : ScreenState({GACHA_SOLDIER_SCREEN_3D_SCENE_NAME, GACHA_SOLDIER_SCREEN_2D_SCENE_NAME})
{
}

void GachaPurchasedState::Describe(TypeBuilder<GachaPurchasedState>& type)
{
    // Unlike OfferPurchasedState, this one asks for a clean-up, which waits until no scene is
    // unloading any more.
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = true});
    type.Mark(StoreFeatureState());
}

GachaPurchasedState::GachaPurchasedState() : ScreenState({GACHA_PURCHASED_SCREEN_SCENE_NAME}) {}

} // namespace Halberd
