#pragma once

#include "game/kit/motion/WindowedMotionCollection.h"

namespace Halberd {

/// Plays its clips one after another. It is empty until its owner, or a collection above it, initialises it.
class MotionSequence final : public WindowedMotionCollection
{
    DECLARE_TYPE(MotionSequence, WindowedMotionCollection);

public:
    struct SequenceElt
    {
        static void Describe(TypeBuilder<SequenceElt>& type);

        Handle<AbstractMotionClip> clip;

        /// Seconds after the end of the clip before. Below 0 the two overlap.
        float delay = 0;
    };

    static void Describe(TypeBuilder<MotionSequence>& type);

    void InitClipCollection() override;

    /// Also resets every clip to its beginning.
    void ResetClipCollection() override;

    /// Overwrites the clip's own delay. The timing follows at the next ResetClipCollection.
    void RegisterClip(AbstractMotionClip& clip, float clipDelay);
    void RebuildSequence(std::vector<SequenceElt> newClips);
    void ClearSequence();

private:
    void RegisterElements();

    std::vector<SequenceElt> _sequenceElts;
};

} // namespace Halberd
