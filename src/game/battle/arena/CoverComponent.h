#pragma once

#include "base/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/data/arenas/CoverConfig.h"

namespace Halberd {

/// Marks a place of a battle template where the arena puts a cover of one size. The battle template service replaces
/// the placeholder with one of the arena's covers of that size.
class CoverComponent final : public Component
{
    DECLARE_TYPE(CoverComponent, Component);

public:
    /// The reach of each side of a cover, by CoverType, in metres; only for drawing the placeholders while they are
    /// laid out.
    static constexpr Vector4 DEFAULT_RADIUS{1.0f, 1.2f, 1.2f, 1.5f};

    static void Describe(TypeBuilder<CoverComponent>& type);

    Handle<SceneObject> placeholder;
    /// 0 when none has been assigned.
    CoverType size = CoverType{0};
    bool outOfPlayground = false;
    bool tooCloseFromSibling = false;
    Vector4 radius = DEFAULT_RADIUS;
};

} // namespace Halberd
