#pragma once

#include "base/types/Type.h"
#include "framework/core/IModel.h"

namespace Halberd {

/// The populations that the game adds to its analytics events. It defines none, so they are an empty object.
class CustomPopulationsModel final : public Object, public IModel
{
    DECLARE_TYPE(CustomPopulationsModel, Object);

public:
    static constexpr char TEMPLATE[] = "{}";

    std::string ToText() const { return TEMPLATE; }
    void Reset() override {}
};

} // namespace Halberd
