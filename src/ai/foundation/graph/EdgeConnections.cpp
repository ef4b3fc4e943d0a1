#include "ai/foundation/graph/EdgeConnections.h"

namespace Quillon {
namespace {

Ref<IEdgeConnection> Link(IEdgeConnection& forward, Ref<IEdgeConnection> reverse)
{
    forward.mirror = reverse;
    reverse->mirror = &forward;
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
