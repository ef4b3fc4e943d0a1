#pragma once

#include "game/kit/motion/AbstractMotionClipCollection.h"
#include "game/kit/motion/MotionGroupChild.h"

namespace Halberd {

/// Starts its clips at equal steps, typically those of a layout's children. Its timing is exact for clips that play
/// once and have no delay of their own.
class MotionSequenceWithEqualDelay final : public AbstractMotionClipCollection
{
    DECLARE_TYPE(MotionSequenceWithEqualDelay, AbstractMotionClipCollection);

public:
    using Clips = std::vector<Handle<AbstractMotionClip>>;

    static void Describe(TypeBuilder<MotionSequenceWithEqualDelay>& type);

    bool IsInitialized() const { return _isInitialized; }
    void InitClipCollection() override;

    /// Only passes the call on to the collections among its clips.
    void ResetClipCollection() override;
    void ResetClip(bool resetToBegining) override;
    void SpecificUpdate(float value) override;

    void RebuildSequence(const Clips& clips, bool initCollections);
    void FillWithTargetChildren();

    /// Seconds from one start to the next.
    float stepBetween = 0;
    bool reverseOrder = false;

    /// Whether a rebuild resets each clip to its beginning.
    bool forceClipsToInitialState = true;
    bool initializeWithTargetChildren = true;

private:
    struct MotionCollectionElement
    {
        Handle<AbstractMotionClip> clip;
        float startDelay = 0;

        /// Absent until it is first reset or updated.
        std::optional<ChildState> state;
    };

    void UpdateElement(size_t index, float time);

    /// Whose children have the clips. This object when unset.
    Handle<SceneObject> _target;
    Clips _initialClips;
    std::vector<MotionCollectionElement> _elements;
    bool _isInitialized = false;
};

} // namespace Halberd
