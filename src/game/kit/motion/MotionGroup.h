#pragma once

#include "game/kit/motion/WindowedMotionCollection.h"

namespace Halberd {

/// Plays its clips side by side, each after its own delay. It initialises itself when it is first reset or played.
class MotionGroup final : public WindowedMotionCollection
{
    DECLARE_TYPE(MotionGroup, WindowedMotionCollection);

public:
    static void Describe(TypeBuilder<MotionGroup>& type);

    void InitClipCollection() override;
    void ResetClipCollection() override;
    void ResetClip(bool resetToBegining) override;

    /// The timing follows at the next ResetClipCollection.
    void RegisterClip(AbstractMotionClip& clip) { AddChild(clip); }

    /// Read once, by InitClipCollection.
    std::vector<Handle<AbstractMotionClip>> clips;
};

} // namespace Halberd
