#pragma once

#include "base/object/Global.h"
#include "engine/assets/Asset.h"

namespace Engine {

class AnimationClip;
class AnimatorGraph;

/// Counts the replacements of any controller's clips, and of any animator's controller by another of the same graph,
/// as Global<ClipReplacements>(), so that whoever worked something out from the clips that a controller plays can tell
/// that they still hold without asking the controller.
struct ClipReplacements
{
    uint64_t count = 0;
};

/// What an animator plays: a graph, and a clip for each of the graph's places.
class AnimatorController : public Asset
{
    DECLARE_TYPE(AnimatorController, Asset);

public:
    virtual const AnimatorGraph& Graph() const = 0;

    /// The clip that plays in place of the graph's clip of this index. Null for one that could not be loaded.
    virtual AnimationClip* ClipAt(int index) const = 0;

    /// How many times the clips have been replaced, so that what was worked out from them can be kept until then.
    /// Read by every layer every frame, so not virtual.
    uint64_t ClipRevision() const { return _clipRevision; }

protected:
    void ClipsReplaced()
    {
        ++_clipRevision;
        ++Global<ClipReplacements>().count;
    }

private:
    uint64_t _clipRevision = 0;
};

} // namespace Engine
