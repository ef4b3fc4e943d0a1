#pragma once

#include "base/types/Type.h"

namespace Engine {
class Template;
}

namespace Halberd {

/// What a soldier shows around itself in battle: the ring on the ground, and the two effects that the ring carries, one
/// while its ability is cast and one while it is selected for an order. Each may be left unset.
struct GfxConfig
{
    static void Describe(TypeBuilder<GfxConfig>& type);

    Ref<Engine::Template> SoldierMarkerTemplate;
    Ref<Engine::Template> AbilityCastTemplate;
    Ref<Engine::Template> MoveSelectedSoldierHighlightTemplate;
};

} // namespace Halberd
