#pragma once

#include "game/kit/motion/AbstractMotionTween.h"

namespace Halberd {

/// A tween whose progress drives other clips. Its duration follows from theirs, and it has no delay of its own.
class AbstractMotionClipCollection : public AbstractMotionTween
{
    DECLARE_TYPE(AbstractMotionClipCollection, AbstractMotionTween);

public:
    void Play(bool skipDelay) override;

    /// Builds the children from the authored lists. Only the first call counts.
    virtual void InitClipCollection() = 0;

    /// Works the timing out again.
    virtual void ResetClipCollection() = 0;
};

} // namespace Halberd
