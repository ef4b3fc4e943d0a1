/*
 * Describes the answer parts to the type system, so that each class carries its data id and each
 * of its fields is marked as synced. The header only forward-declares PromptOffer, which is why
 * its definition is included here.
 */
#include "game/data/answers/CommonResponses.h"

#include "framework/data/DataMarks.h"
#include "game/data/store/PromptOffer.h"

namespace Halberd {

void NetworkAdHocAdvertResponse::Describe(TypeBuilder<NetworkAdHocAdvertResponse>& type)
{
    type.Mark(DataBinding{DATA_BINDING_ID});
    type.Field("adHocAdvert", &Self::adHocAdvert).Mark(SyncedField());
}

void NetworkBonusItemsResponse::Describe(TypeBuilder<NetworkBonusItemsResponse>& type)
{
    type.Mark(DataBinding{DATA_BINDING_ID});
    type.Field("bonusItems", &Self::bonusItems).Mark(SyncedField());
}

void NetworkCompletedObjectiveResponse::Describe(TypeBuilder<NetworkCompletedObjectiveResponse>& type)
{
    // The data id and the field name differ here: the part is bound as "completedObjectives",
    // while its list is described as "completedObjectiveIds".
    type.Mark(DataBinding{DATA_BINDING_ID});
    type.Field("completedObjectiveIds", &Self::completedObjectiveIds).Mark(SyncedField());
}

void NetworkOfferPurchaseResponse::Describe(TypeBuilder<NetworkOfferPurchaseResponse>& type)
{
    type.Mark(DataBinding{DATA_BINDING_ID});
    type.Field("loots", &Self::loots).Mark(SyncedField());
    // Described under the same name as the field of NetworkBonusItemsResponse, but bound within
    // "offer.inApp" rather than under "bonusItems".
    type.Field("bonusItems", &Self::bonusItems).Mark(SyncedField());
    type.Field("sequence", &Self::sequence).Mark(SyncedField());
    type.Field("freeNext", &Self::freeNext).Mark(SyncedField());
    type.Field("freeCurrentStack", &Self::freeCurrentStack).Mark(SyncedField());
    type.Field("updatedPrice", &Self::updatedPrice).Mark(SyncedField());
    type.Field("totalPurchases", &Self::totalPurchases).Mark(SyncedField());
}

} // namespace Halberd
