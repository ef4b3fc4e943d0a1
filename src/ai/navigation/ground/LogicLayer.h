#pragma once

#include "ai/foundation/collections/FlatMatrix.h"
#include "ai/navigation/ground/LogicLayerChannelEnum.h"
#include "base/containers/OrderedMap.h"
#include "base/json/JsonView.h"
#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "base/object/Ref.h"

namespace Quillon {

/// One kind of ground in a logic layer, such as gravel or water. Its meaning is the game's.
class LayerEffect : public Object
{
public:
    /// The id that is read outside a layer's grid.
    static constexpr std::uint8_t NONE = 137;

    LayerEffect(std::uint8_t id, std::string name, Color color, std::string customData);

    std::uint8_t effectId;
    std::string effectName;
    /// For tools.
    Color effectColor;
    /// Free JSON for the game, as text and as fields.
    std::string rawData;
    JSON dataContainer;
};

/// A grid of effect ids painted over a square of the ground, between two heights.
class LogicLayer : public Object
{
public:
    static constexpr float DEFAULT_SIZE = 256.0f;

    /// Cells are one unit wide until SetSize is called.
    LogicLayer(int width, int height, std::vector<std::uint8_t> effectIds, Vector3 corner, float lowest, float highest);

    /// The side of the square, in world units.
    float Size() const { return _size; }
    /// Stretches the grid's width over the new side.
    void SetSize(float size);

    const FlatMatrix<std::uint8_t>& Matrix() const { return _matrix; }
    /// Keeps the size of the square and of a cell.
    void ResetMatrix(int width, int height, const LayerEffect& defaultEffect);

    /// Registers all of `layerEffects`. Of two with one id, the later wins.
    void ComputeLayerEffect();
    void RegisterLayerEffect(const Ref<LayerEffect>& effect);
    bool LayerExists(std::uint8_t id) const { return _idToLayerEffect.Contains(id); }
    Ref<LayerEffect> GetLayerEffect(std::uint8_t id) const { return _idToLayerEffect.GetOr(id, nullptr); }
    std::optional<std::string> GetLayerEffectName(std::uint8_t id) const;
    const OrderedMap<std::uint8_t, Ref<LayerEffect>>& LayerIdToLayerEffect() const { return _idToLayerEffect; }

    bool Contains(Vector3 position) const;
    /// Does not look at the height.
    std::uint8_t GetLayerEffectId(Vector3 position) const;
    std::uint8_t GetLayerEffectId(int x, int z) const { return _matrix.Get(x, z, LayerEffect::NONE); }

    LogicLayerChannelEnum channel = LogicLayerChannelEnum::FX;
    /// The corner with the smallest x and z.
    Vector3 origin;
    float floor;
    float ceil;
    std::vector<Ref<LayerEffect>> layerEffects;

private:
    FlatMatrix<std::uint8_t> _matrix;
    float _size = DEFAULT_SIZE;
    /// World units for each cell.
    float _scale = 1.0f;
    OrderedMap<std::uint8_t, Ref<LayerEffect>> _idToLayerEffect;
};

} // namespace Quillon
