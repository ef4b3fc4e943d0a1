/*
 * Ties the names used in the server's answers to the fields of the store, purchase and inventory
 * models. Each Describe first marks its model with the name it syncs under, then binds its fields
 * one by one. The strings are independent of the C++ names, so renaming a member does not change
 * what is read.
 */
#include "game/data/store/StoreResponseModels.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void NetworkStoreResponseModel::Describe(TypeBuilder<NetworkStoreResponseModel>& type)
{
    type.Mark(SyncModel{"player/offers"});
    type.Field("offers", &NetworkStoreResponseModel::offers);
    type.Field("totalStoreVisits", &NetworkStoreResponseModel::totalStoreVisits);
    type.Field("totalPurchases", &NetworkStoreResponseModel::totalPurchases);
}

void NetworkStorePurchaseResponseModel::Describe(TypeBuilder<NetworkStorePurchaseResponseModel>& type)
{
    type.Mark(SyncModel{"offer.inApp"});
    type.Field("loots", &NetworkStorePurchaseResponseModel::loots);
    type.Field("bonusItems", &NetworkStorePurchaseResponseModel::bonusItems);
    type.Field("sequence", &NetworkStorePurchaseResponseModel::sequence);
    type.Field("freeNext", &NetworkStorePurchaseResponseModel::freeNext);
    type.Field("freeCurrentStack", &NetworkStorePurchaseResponseModel::freeCurrentStack);
    type.Field("transactionId", &NetworkStorePurchaseResponseModel::transactionId);
    type.Field("updatedPrice", &NetworkStorePurchaseResponseModel::updatedPrice);
    type.Field("totalPurchases", &NetworkStorePurchaseResponseModel::totalPurchases);
}

// The numbers and `freeNext` are not touched here either, so they hold the previous answer's
// values until they are written again.
void NetworkStorePurchaseResponseModel::Clear()
{
    Super::Clear();
    loots.clear();
    transactionId.clear();
}

void NetworkInventoryResponseModel::Describe(TypeBuilder<NetworkInventoryResponseModel>& type)
{
    // The identifier repeats the name bound to the id below, so a rename has to touch both
    // strings.
    type.Mark(SyncModel{.name = "player/inventory", .identifier = "itemId"});
    type.Field("itemId", &NetworkInventoryResponseModel::itemId);
    type.Field("value", &NetworkInventoryResponseModel::value);
}

} // namespace Halberd
