#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedMap.h"
#include "engine/render/materials/Material.h"
#include "framework/tessel/IModel.h"

namespace Halberd {

/// One bevel material for each height, shared by all the graphics that are that high. Heights are compared exactly.
class MaterialModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(MaterialModel, Object);

public:
    static constexpr char BEVEL_MATERIAL_NAME[] = "BevelMaterial_";

    bool Exists(float height) const { return _materials.Contains(height); }
    Ref<Material> GetMaterial(float height) const { return _materials.GetOr(height, nullptr); }

    /// Stores a copy of `source`, unless the height has its material already.
    void AddMaterial(const Material& source, float height);

    void Reset() override { materialCreated.Dispose(); }
    void Destroy() override;

    /// For every height: a listener tells its own by "_Height".
    Signal<Material&> materialCreated;

private:
    OrderedMap<float, Ref<Material>> _materials;
};

} // namespace Halberd
