#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/network/NetworkResponseModel.h"

namespace Halberd {

/// What almost every answer carries.
class NetworkCommonResponseModel : public NetworkResponseModel
{
    DECLARE_TYPE(NetworkCommonResponseModel, NetworkResponseModel);

public:
    static void Describe(TypeBuilder<NetworkCommonResponseModel>& type);

    virtual void Clear() { itemIdToRefillDate.Clear(); }
    void Reset() override { itemIdToRefillDate.Clear(); }

    /// The next refill of each item that the action touched.
    OrderedMap<uint32_t, std::string> itemIdToRefillDate;
};

/// The answer to an action that is either taken or refused.
class NetworkResultResponseModel : public NetworkCommonResponseModel
{
    DECLARE_TYPE(NetworkResultResponseModel, NetworkCommonResponseModel);

public:
    static void Describe(TypeBuilder<NetworkResultResponseModel>& type);

    void Clear() override;

    bool result = false;
};

} // namespace Halberd
