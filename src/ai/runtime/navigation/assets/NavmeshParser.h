#pragma once

#include "ai/runtime/navigation/supports/AbstractNavigationSupport.h"
#include "base/json/JsonView.h"

namespace Quillon {

class NavigationMesh;

/// The "mode" of a navigation asset's header.
enum class NavigationMode
{
    MESH,
    GRID,
    GRAPH
};

/// Reads navigation assets, which docs/navigation.md describes. Any fault in a file throws an Error.
namespace NavmeshParser {

/// A NavigationMesh, a NavigationGrid or a NavigationGraph, with its access points.
Ref<AbstractNavigationSupport> Parse(const JSON& header, std::string_view payload);

/// A mesh that is held in one JSON document.
Ref<NavigationMesh> Parse(std::string_view documentText);

} // namespace NavmeshParser
} // namespace Quillon
