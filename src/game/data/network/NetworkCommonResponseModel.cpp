/*
 * Registers the refill dates and the result, and puts the result back to false on Clear, so that
 * an earlier success does not linger.
 */
#include "game/data/network/NetworkCommonResponseModel.h"

namespace Halberd {

void NetworkCommonResponseModel::Describe(TypeBuilder<NetworkCommonResponseModel>& type)
{
    type.Field("itemIdToRefillDate", &NetworkCommonResponseModel::itemIdToRefillDate);
}

void NetworkResultResponseModel::Describe(TypeBuilder<NetworkResultResponseModel>& type)
{
    type.Field("result", &NetworkResultResponseModel::result);
}

void NetworkResultResponseModel::Clear()
{
    Super::Clear();
    result = false;
}

} // namespace Halberd
