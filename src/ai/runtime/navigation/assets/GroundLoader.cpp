/*
 * Turns a header and its payload into a navigation object at its place in the world. Each loader
 * parses the JSON header together with the raw bytes and shifts the result by the offset. Derived
 * data and sharing come after the shift.
 */
#include "ai/runtime/navigation/assets/GroundLoader.h"

#include "ai/navigation/assets/GroundParsers.h"
#include "ai/navigation/ground/LogicLayer.h"
#include "ai/navigation/ground/Occluder.h"
#include "ai/runtime/navigation/assets/NavmeshParser.h"
#include "engine/assets/TextAsset.h"

namespace Quillon::GroundLoader {

Ref<AbstractNavigationSupport> LoadNavigationSupport(const TextAsset& header, const TextAsset& data,
                                                     Handle<Environment> environment, Vector3 offset)
{
    Ref<AbstractNavigationSupport> support = NavmeshParser::Parse(JSON::CreateFromText(header.Text()), data.Bytes());
    support->environment = environment;
    support->Translate(offset);
    // Runs after the move, so that what it caches fits the final position.
    support->CacheInformation();
    return support;
}

Ref<LogicLayer> LoadLogicLayer(const TextAsset& header, const TextAsset& data, Vector3 offset)
{
    Ref<LogicLayer> layer = LogicLayerParser::Parse(JSON::CreateFromText(header.Text()), data.Bytes());
    // The offset adds to the asset's own origin: (1, 0, 2) moved by (10, 0, 0) becomes (11, 0, 2).
    layer->origin += offset;
    layer->ComputeLayerEffect();
    return layer;
}

std::shared_ptr<const Occluder> LoadOccluder(const TextAsset& header, const TextAsset& data, Vector3 offset)
{
    Occluder occluder = OccluderParser::Parse(JSON::CreateFromText(header.Text()), data.Bytes());
    occluder.origin += offset;
    // The shared occluder is const, so it has to be moved before this.
    return std::make_shared<const Occluder>(std::move(occluder));
}

} // namespace Quillon::GroundLoader
