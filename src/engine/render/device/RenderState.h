#pragma once

#include "base/types/Enum.h"
#include "engine/render/textures/Bitmap.h"

#include <optional>

namespace Engine {

/// Materials name these by number, as in "_SrcBlend".
enum class BlendFactor
{
    ZERO = 0,
    ONE = 1,
    DST_COLOR = 2,
    SRC_COLOR = 3,
    ONE_MINUS_DST_COLOR = 4,
    SRC_ALPHA = 5,
    ONE_MINUS_SRC_COLOR = 6,
    DST_ALPHA = 7,
    ONE_MINUS_DST_ALPHA = 8,
    ONE_MINUS_SRC_ALPHA = 10,
};
ENUM_NAMES(BlendFactor, ZERO, ONE, DST_COLOR, SRC_COLOR, ONE_MINUS_DST_COLOR, SRC_ALPHA, ONE_MINUS_SRC_COLOR, DST_ALPHA,
           ONE_MINUS_DST_ALPHA, ONE_MINUS_SRC_ALPHA)

/// A front face is one whose corners run clockwise.
enum class CullMode
{
    OFF,
    FRONT,
    BACK
};
ENUM_NAMES(CullMode, OFF, FRONT, BACK)

enum class Comparison
{
    ALWAYS,
    LESS,
    LESS_EQUAL,
    EQUAL,
    GREATER,
    NOT_EQUAL
};
ENUM_NAMES(Comparison, ALWAYS, LESS, LESS_EQUAL, EQUAL, GREATER, NOT_EQUAL)

enum class StencilOperation
{
    KEEP,
    REPLACE,
    INCREMENT,
    DECREMENT
};

/// A pixel is drawn when `reference` compares so with its stencil value; `operation` is then applied to that value.
struct StencilState
{
    Comparison comparison = Comparison::ALWAYS;
    uint8_t reference = 0;
    StencilOperation operation = StencilOperation::KEEP;

    bool operator==(const StencilState&) const = default;
};

struct BlendState
{
    BlendFactor source = BlendFactor::ONE;
    BlendFactor destination = BlendFactor::ZERO;

    bool operator==(const BlendState&) const = default;
};

/// Everything about a draw that is not the program, its inputs or the mesh.
struct RenderState
{
    BlendState blend;
    CullMode cull = CullMode::BACK;
    Comparison depthTest = Comparison::LESS_EQUAL;
    bool writesDepth = true;
    bool writesColor = true;
    /// Pushes the depth away from the viewer, more so on slopes. A negative value pulls a decal over its ground.
    float depthOffset = 0.0f;
    StencilState stencil;
    std::optional<PixelRect> scissor;
};

} // namespace Engine
