/*
 * Registers the navigation settings by name with the type description and makes clones that share
 * the waypoint graph and the mesh handle, while the registered settings stay at their defaults.
 */
#include "ai/runtime/locomotion/Gps.h"

namespace Quillon {

void NavMeshSelector::Describe(TypeBuilder<NavMeshSelector>& type)
{
    type.Field("pathName", &NavMeshSelector::pathName);
    type.Field("customName", &NavMeshSelector::customName);
    type.Field("enable", &NavMeshSelector::enable);
}

void Gps::Describe(TypeBuilder<Gps>& type)
{
    type.Field("startNavmesh", &Gps::startNavmesh);
    type.Field("deepSync", &Gps::deepSync);
    type.Field("autoCorrect", &Gps::autoCorrect);
}

Ref<Gps> Gps::Clone() const
{
    auto clone = New<Gps>();
    clone->waypointGraph = waypointGraph;
    clone->_navmesh = _navmesh;
    return clone;
}

} // namespace Quillon
