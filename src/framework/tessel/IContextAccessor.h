#pragma once

#include "framework/tessel/AbstractContextAccessor.h"

namespace Tessel {

/// Marks the services, controllers and views of a context, which look up its models and services unqualified.
class IContextAccessor : public AbstractContextAccessor
{
};

} // namespace Tessel
