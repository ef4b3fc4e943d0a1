#pragma once

#include "base/Namespaces.h"

namespace Vantor {

/// State that lives in Game's registry for the whole run. A class that implements it also derives from Object;
/// StateModel and ConfigModel are the usual bases.
class IModel
{
public:
    virtual ~IModel() = default;

    /// On a soft restart. The object stays registered.
    virtual void Reset() = 0;
};

} // namespace Vantor
