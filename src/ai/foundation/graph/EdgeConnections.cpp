#include "ai/foundation/graph/EdgeConnections.h"

namespace Quillon {
namespace {

/// Takes both payloads by their own type, so that neither is cast to reach its object.
template <class Connection>
Ref<IEdgeConnection> Link(Connection& forward, Ref<Connection> reverse)
{
    forward.mirror = reverse;
    reverse->mirror = Handle<Connection>(&forward);
    return reverse;
}

} // namespace

Direction Opposite(Direction direction)
{
    return static_cast<Direction>((static_cast<int>(direction) + 2) % 4);
}

Ref<IEdgeConnection> GridEdgeConnection::Mirror()
{
    return Link(*this, New<GridEdgeConnection>(Opposite(direction)));
}

Ref<IEdgeConnection> PolygonEdgeConnection::Mirror()
{
    return Link(*this, New<PolygonEdgeConnection>(outputArcId, inputArcId));
}

} // namespace Quillon
