/*
 * Builds logic layers and occluders from a parsed JSON header and its payload. The header supplies
 * dimensions, origin and settings; the payload supplies the bulk data, one byte per element for a
 * layer and one float per height for an occluder.
 */
#include "ai/navigation/assets/GroundParsers.h"

#include "ai/navigation/assets/AssetPair.h"
#include "ai/navigation/ground/LogicLayer.h"
#include "ai/navigation/ground/Occluder.h"

namespace Quillon {
namespace {

Color ColorAt(const std::vector<float>& channels, int index)
{
    // Colors lie flat in the list, four channels each, so index 2 takes the numbers 8 to 11.
    return {At(channels, 4 * index), At(channels, 4 * index + 1), At(channels, 4 * index + 2),
            At(channels, 4 * index + 3)};
}

std::vector<Ref<LayerEffect>> ReadEffects(const JSON& header)
{
    const std::vector<std::string> names = header.ToStringList("effectNames");
    const std::vector<int> ids = header.ToIntList("effectIds");
    const std::vector<float> colors = header.ToFloatList("effectColors");
    const std::vector<std::string> customData = header.ToStringList("customData");

    std::vector<Ref<LayerEffect>> effects;
    // The four lists run in parallel and the names set the count. Each name needs an id and four
    // color channels, whereas custom data may be shorter and defaults to an empty JSON object.
    for (int index = 0; index < Count(names); ++index) {
        const auto id = static_cast<std::uint8_t>(At(ids, index));
        const std::string rawData = HasIndex(customData, index) ? customData[index] : "{}";
        effects.push_back(New<LayerEffect>(id, names[index], ColorAt(colors, index), rawData));
    }
    return effects;
}

} // namespace

Ref<LogicLayer> LogicLayerParser::Parse(const JSON& header, std::string_view payload)
{
    const auto layer = New<LogicLayer>(
        header.ToInt("width"), header.ToInt("height"), std::vector<std::uint8_t>(payload.begin(), payload.end()),
        VectorAt(header.ToFloatList("origin")), header.ToFloat("floor"), header.ToFloat("ceil"));
    // The size is the one optional field of a layer's header.
    layer->SetSize(header.Contains("size") ? header.ToFloat("size") : LogicLayer::DEFAULT_SIZE);
    layer->channel = static_cast<LogicLayerChannelEnum>(header.ToInt("channel"));
    layer->layerEffects = ReadEffects(header);
    return layer;
}

Occluder OccluderParser::Parse(const JSON& header, std::string_view payload)
{
    std::vector<float> heights;
    // The number of heights follows from the payload's length: 16 bytes give 4. A length that is
    // not a multiple of 4 ends in a FormatError, because the last read finds too few bytes.
    for (PayloadReader reader(payload); !reader.IsAtEnd();) {
        heights.push_back(reader.ReadFloat());
    }

    Occluder occluder(header.ToInt("worldSize"), header.ToInt("resolution"), VectorAt(header.ToFloatList("origin")),
                      static_cast<LineOfSight>(header.ToInt("lineOfSight")), std::move(heights));
    occluder.top = header.ToFloat("top");
    occluder.depth = header.ToFloat("depth");
    occluder.stepSize = header.ToFloat("stepSize");
    return occluder;
}

} // namespace Quillon
