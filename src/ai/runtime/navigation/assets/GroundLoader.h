#pragma once

#include "base/Namespaces.h"
#include "base/math/Vector.h"
#include "base/object/Handle.h"

#include <memory>

namespace Engine {
class TextAsset;
}

namespace Quillon {

class AbstractNavigationSupport;
class Environment;
class LogicLayer;
class Occluder;

/// Reads a header and its payload, moves the result by the offset and makes it ready for use.
namespace GroundLoader {

Ref<AbstractNavigationSupport> LoadNavigationSupport(const TextAsset& header, const TextAsset& data,
                                                     Handle<Environment> environment, Vector3 offset = {});
Ref<LogicLayer> LoadLogicLayer(const TextAsset& header, const TextAsset& data, Vector3 offset = {});
std::shared_ptr<const Occluder> LoadOccluder(const TextAsset& header, const TextAsset& data, Vector3 offset = {});

} // namespace GroundLoader
} // namespace Quillon
