#pragma once

#include "game/kit/motion/AbstractMotionClipCollection.h"
#include "game/kit/motion/MotionGroupChild.h"

namespace Halberd {

/// What a group and a sequence share: children that each have a window of the collection's time.
class WindowedMotionCollection : public AbstractMotionClipCollection
{
    DECLARE_TYPE(WindowedMotionCollection, AbstractMotionClipCollection);

public:
    void SpecificUpdate(float value) override;

    /// Leaves the direction as it is.
    void ResetClip(bool resetToBegining) override;

    /// The children keep the values that they show.
    void Skip() override;

protected:
    void AddChild(AbstractMotionClip& clip);
    void RemoveChildren();

    /// Visits the children whose clips exist. A listener may add and remove children meanwhile.
    void ForEachChild(FunctionRef<void(MotionGroupChild&)> visit);

    bool _isInitialized = false;

private:
    std::vector<Ref<MotionGroupChild>> _children;
};

} // namespace Halberd
