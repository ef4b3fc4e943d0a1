#pragma once

#include "base/object/Handle.h"
#include "base/object/Ref.h"
#include "engine/render/pipeline/DrawList.h"

#include <array>

namespace Engine {

/// The shadow casters of one map joined into two meshes placed in the world, so that the map takes two draw calls at
/// most however many things cast. Every caster writes depth alone, so the order in which they are drawn does not change
/// the map. Casters of lines, and those that name a bone they do not have, are left to draw on their own.
///
/// A caster that was drawn the frame before, unskinned, in the same place and from the same mesh unedited, is still:
/// the still casters are kept placed in a mesh of their own, which is placed again only when they change. The others
/// are placed afresh each frame.
class ShadowCasterBatch
{
public:
    ShadowCasterBatch();

    /// Begins the casters of a frame: the moving ones are emptied, keeping their memory.
    void Clear();
    /// False when the call must be drawn on its own.
    bool Add(const DrawCall& call);
    /// The still casters and the moving ones, each nothing when there are none.
    std::array<std::optional<DrawCall>, 2> Calls(Material& material);

private:
    /// What a caster drew from, and where.
    struct Place
    {
        Handle<Mesh> mesh;
        uint64_t revision = 0;
        IndexRange range;
        Matrix4 objectToWorld;

        bool operator==(const Place& other) const;
    };

    static bool Append(const DrawCall& call, Mesh& into);
    /// True when the place was seen the frame before, and not yet matched in this one.
    bool WasSeen(const Place& place);
    static std::optional<DrawCall> CallOf(Mesh& mesh, Material& material);

    Ref<Mesh> _still;
    Ref<Mesh> _moving;

    /// The places that the still mesh holds, and those that are still in this frame.
    std::vector<Place> _stillPlaces;
    std::vector<Place> _stillNow;

    /// The unskinned casters of the frame before and of this one; each of the first is matched once at most.
    std::vector<Place> _seen;
    std::vector<bool> _isMatched;
    std::vector<Place> _seenNow;
    size_t _nextSeen = 0;
};

} // namespace Engine
