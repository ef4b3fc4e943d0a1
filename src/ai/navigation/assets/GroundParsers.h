#pragma once

#include "base/json/JsonView.h"
#include "base/object/Ref.h"

// The readers of the grids that are laid over the ground. Any fault in a file throws an Error, but a payload may be of
// any length: cells that it lacks read as if they lay outside the grid.
namespace Quillon {

class LogicLayer;
class Occluder;

namespace LogicLayerParser {

/// The payload holds one effect id for each cell. The caller moves the layer and calls ComputeLayerEffect.
Ref<LogicLayer> Parse(const JSON& header, std::string_view payload);

} // namespace LogicLayerParser

namespace OccluderParser {

/// The payload holds one float height for each cell.
Occluder Parse(const JSON& header, std::string_view payload);

} // namespace OccluderParser
} // namespace Quillon
