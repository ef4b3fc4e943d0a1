#pragma once

#include "game/kit/toolkit/text/TextEffect.h"

namespace Engine {
class VertexBuilder;
}

namespace Halberd {

/// Draws a line through the whole text. The line is the font's dash with its middle column drawn out, so it has the
/// weight, height and ends of that dash.
class StrikethroughText final : public TextEffect
{
    DECLARE_TYPE(StrikethroughText, TextEffect);

public:
    void OnAfterMeshPopulated(VertexBuilder& mesh) override;
};

} // namespace Halberd
