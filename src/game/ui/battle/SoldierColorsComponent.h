#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

namespace Halberd {

/// The materials in which each team's soldiers are drawn.
class SoldierColorsComponent final : public Component
{
    DECLARE_TYPE(SoldierColorsComponent, Component);

public:
    static void Describe(TypeBuilder<SoldierColorsComponent>& type);

    /// The blue one for "Blue", the red one for any other team.
    const Ref<Material>& GetTeamMaterial(std::string_view team) const;

    Ref<Material> blueMaterial;
    Ref<Material> redMaterial;
};

} // namespace Halberd
