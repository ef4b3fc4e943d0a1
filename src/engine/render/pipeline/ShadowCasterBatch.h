#pragma once

#include "base/object/Ref.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {

/// The shadow casters of one map joined into one mesh, placed in the world, so that the map takes one draw call however
/// many things cast. Every caster writes depth alone, so the order in which they are drawn does not change the map.
/// Casters of lines, and those that name a bone they do not have, are left to draw on their own.
class ShadowCasterBatch
{
public:
    ShadowCasterBatch();

    /// Empties the batch, keeping its memory.
    void Clear();
    /// False when the call must be drawn on its own.
    bool Add(const DrawCall& call);
    /// Nothing when nothing has been added.
    std::optional<DrawCall> Call(Material& material);

private:
    Ref<Mesh> _mesh;
};

} // namespace Engine
