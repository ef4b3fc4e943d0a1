/*
 * Answers which effect is painted at a position of the ground. A position becomes a cell by
 * subtracting the origin and dividing by the cell width, the cell gives an id, and a map leads
 * from the id to the effect. Effects that merely sit in layerEffects are not found by id until
 * they are registered.
 */
#include "ai/navigation/ground/LogicLayer.h"

#include "base/math/Rect.h"

namespace Quillon {

// rawData must stay declared before dataContainer, which is parsed from it after customData has
// been moved away.
LayerEffect::LayerEffect(std::uint8_t id, std::string name, Color color, std::string customData)
    : effectId(id),
      effectName(std::move(name)),
      effectColor(color),
      rawData(std::move(customData)),
      dataContainer(JSON::CreateFromText(rawData))
{
}

LogicLayer::LogicLayer(int width, int height, std::vector<std::uint8_t> effectIds, Vector3 corner, float lowest,
                       float highest)
    : origin(corner), floor(lowest), ceil(highest), _matrix(width, height, std::move(effectIds))
{
}

void LogicLayer::SetSize(float size)
{
    _size = size;
    // Only the width counts: a side of 256 over 128 columns makes cells 2 units wide, and the same
    // scale serves along z.
    _scale = size / static_cast<float>(_matrix.Width());
}

void LogicLayer::ResetMatrix(int width, int height, const LayerEffect& defaultEffect)
{
    _matrix = FlatMatrix<std::uint8_t>(width, height, defaultEffect.effectId);
}

void LogicLayer::ComputeLayerEffect()
{
    for (const Ref<LayerEffect>& effect : layerEffects) {
        RegisterLayerEffect(effect);
    }
}

void LogicLayer::RegisterLayerEffect(const Ref<LayerEffect>& effect)
{
    _idToLayerEffect.Set(effect->effectId, effect);
}

std::optional<std::string> LogicLayer::GetLayerEffectName(std::uint8_t id) const
{
    const Ref<LayerEffect> effect = GetLayerEffect(id);
    return effect ? std::optional(effect->effectName) : std::nullopt;
}

bool LogicLayer::Contains(Vector3 position) const
{
    const Rect area = {origin.x, origin.z, _size, _size};
    return position.y >= floor && position.y <= ceil && area.Contains({position.x, position.z});
}

std::uint8_t LogicLayer::GetLayerEffectId(Vector3 position) const
{
    // With the corner at x = 10 and cells 2 units wide, x = 15 gives 2.5 and so column 2.
    const Vector3 cell = (position - origin) / _scale;
    return GetLayerEffectId(Math::TruncateToInt(cell.x), Math::TruncateToInt(cell.z));
}

} // namespace Quillon
