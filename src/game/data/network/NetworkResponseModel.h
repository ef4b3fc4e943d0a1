#pragma once

#include "base/types/Type.h"
#include "framework/tessel/IModel.h"

namespace Halberd {

/// The base of the models that an answer of the server is merged into. Every described member of a subclass is filled
/// from the answer's member of the same name.
class NetworkResponseModel : public Object, public Tessel::IModel
{
    DECLARE_TYPE(NetworkResponseModel, Object);

public:
    static void Describe(TypeBuilder<NetworkResponseModel>& type);

    void Reset() override {}
    void Destroy() override {}
};

} // namespace Halberd
