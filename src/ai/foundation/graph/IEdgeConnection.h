#pragma once

#include "base/object/Handle.h"

namespace Quillon {

/// The payload of a graph's edge. A class that implements it also derives from Object.
class IEdgeConnection
{
public:
    virtual ~IEdgeConnection() = default;

    /// Makes the payload of the reverse edge, which may be none.
    virtual Ref<IEdgeConnection> Mirror() { return nullptr; }
    /// Called when the graph is disposed.
    virtual void Dispose() {}

    /// The payload of the reverse edge.
    Handle<IEdgeConnection> mirror;
};

} // namespace Quillon
