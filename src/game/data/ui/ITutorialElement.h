#pragma once

#include "base/Namespaces.h"

#include <string>

namespace Halberd {

/// An element of a screen at which the tutorial can point, as far as models know it. It is a base of the component that
/// marks such an element.
class ITutorialElement
{
public:
    virtual ~ITutorialElement() = default;

    /// The element's name. Its key is this, or this with an id.
    std::string prefix;

    /// Still registered, but on its way out: the tutorial waits for its successor.
    virtual bool IsObsolete() const = 0;
};

} // namespace Halberd
