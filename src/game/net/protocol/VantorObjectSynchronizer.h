#pragma once

#include "game/net/ObjectSynchronizer.h"

namespace Halberd {

class TesselRequest;

/// Shares an answer between the request's model, which gets its "response", and the data layer, which gets its other
/// members. The response converters first move what the data layer wants out of the response.
class VantorObjectSynchronizer final : public ObjectSynchronizer
{
    DECLARE_TYPE(VantorObjectSynchronizer, ObjectSynchronizer);

public:
    void SyncAnswer(Object& model, Json answer) override;

    /// The request that the next answer belongs to. Empty for the login.
    Ref<TesselRequest> currentRequest;
};

} // namespace Halberd
