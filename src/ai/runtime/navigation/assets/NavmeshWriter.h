#pragma once

#include "base/Namespaces.h"
#include "base/json/Json.h"

namespace Quillon {

class NavigationGraph;
class NavigationGrid;
class NavigationMesh;

/// The two files of a navigation support.
struct NavigationAsset
{
    Json header;
    std::string payload;
};

/// Writes what NavmeshParser reads. The graph must not be oriented. Equal supports give equal bytes, whatever the ids
/// of their nodes and however many of their slots are empty.
namespace NavmeshWriter {

/// The polygons need their edge data.
NavigationAsset Write(const NavigationMesh& mesh);
NavigationAsset Write(const NavigationGrid& grid);
NavigationAsset Write(const NavigationGraph& waypoints);

} // namespace NavmeshWriter
} // namespace Quillon
