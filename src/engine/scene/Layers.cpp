/*
 * Turns the layers that content gives into indices and bit masks, and masks back into JSON. The
 * codecs lean on the name lookup and on each other, so a single layer and an entry in a list
 * follow the same rules.
 */
#include "engine/scene/Layers.h"

#include "base/Error.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {

namespace {

/// By index.
constexpr std::string_view LAYER_NAMES[] = {
    "Default", "TransparentFX", "UI",      "Character", "Cinematic",     "SpecialEffect",
    "Ground",  "Hub",           "Preview", "Weapon",    "SandboxGround",
};

} // namespace

Layer Layer::Named(std::string_view name)
{
    const auto found = std::ranges::find(LAYER_NAMES, name);
    if (found == std::end(LAYER_NAMES)) {
        throw FormatError(fmt::format("'{}' is not a layer; there are {}", name, fmt::join(LAYER_NAMES, ", ")));
    }
    // The place in the table is the index, so "UI" gives 2. Reordering the table would change what
    // numbers in content mean.
    return {static_cast<int>(found - LAYER_NAMES)};
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (const std::string_view name : names) {
        mask = mask.With(Layer::Named(name));
    }
    return mask;
}

} // namespace Engine

namespace Base {

using Engine::Layer;
using Engine::LayerMask;

Layer ValueCodec<Layer>::Read(const Json& json)
{
    if (json.IsText()) {
        return Layer::Named(json.AsText());
    }
    // Numbers reach up to 31, though names end at 10.
    return {static_cast<int>(Detail::ReadSigned(json, 0, Layer::COUNT - 1))};
}

LayerMask ValueCodec<LayerMask>::Read(const Json& json)
{
    if (json == Json("Everything")) {
        return LayerMask::EVERYTHING;
    }
    LayerMask mask;
    for (const Json& layer : json.AsArray()) {
        // Names and numbers may be mixed and repeated: ["UI", 8] sets bits 2 and 8, which makes
        // 260.
        mask = mask.With(ValueCodec<Layer>::Read(layer));
    }
    return mask;
}

Json ValueCodec<LayerMask>::Write(LayerMask mask)
{
    // Layers are written as numbers, so "Everything" comes back as the list 0 to 31, which reads
    // as the same mask.
    Json::Array layers;
    for (int layer = 0; layer < Layer::COUNT; ++layer) {
        if (mask.Contains(layer)) {
            layers.emplace_back(layer);
        }
    }
    return layers;
}

} // namespace Base
