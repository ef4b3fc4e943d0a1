#pragma once

#include "framework/core/TypeList.h"

namespace Vantor {

/// The classes that one application mode is made of: `return TypesOf<SceneModel, TimeModel>();`.
class BaseGameSetup
{
public:
    virtual ~BaseGameSetup() = default;

    virtual TypeList Models() const { return {}; }
    virtual TypeList Services() const { return {}; }
    virtual TypeList States() const { return {}; }
    virtual TypeList Interceptors() const { return {}; }
    virtual TypeList ServerMocks() const { return {}; }
};

} // namespace Vantor
