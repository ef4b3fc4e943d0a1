/*
 * Plays children on the time of their collection. An update turns the collection's progress into
 * time and passes it to each child, while a reset or a skip moves _stepValue and the children's
 * states to the same end.
 */
#include "game/kit/motion/WindowedMotionCollection.h"

namespace Halberd {

void WindowedMotionCollection::SpecificUpdate(float value)
{
    // With a duration of 4, a value of 0.25 gives the children time 1.
    ForEachChild([&](MotionGroupChild& child) { child.UpdateChild(duration * value, duration); });
}

void WindowedMotionCollection::ResetClip(bool resetToBegining)
{
    _stepValue = resetToBegining ? 0 : 1;
    ForEachChild([&](MotionGroupChild& child) {
        child.clip->ResetClip(resetToBegining);
        child.ResetChildState(resetToBegining);
    });
}

void WindowedMotionCollection::Skip()
{
    // The flag falls before any child is told, so a nested call to Skip returns at once.
    if (!std::exchange(_isPlaying, false)) {
        return;
    }
    SetEnabled(false);
    const bool isForward = _isPlayingForward;
    _stepValue = isForward ? 1 : 0;
    ForEachChild([&](MotionGroupChild& child) {
        child.clip->Skip();
        child.ResetChildState(!isForward);
    });
    if (isForward) {
        TriggerCallback(MotionCallBackType::FINISH_FORWARD);
    }
}

void WindowedMotionCollection::AddChild(AbstractMotionClip& clip)
{
    _children.push_back(New<MotionGroupChild>(clip));
    clip.RegisterParent(*this);
}

void WindowedMotionCollection::RemoveChildren()
{
    ForEachChild([this](MotionGroupChild& child) { child.clip->UnRegisterParent(*this); });
    _children.clear();
}

void WindowedMotionCollection::ForEachChild(FunctionRef<void(MotionGroupChild&)> visit)
{
    // Indexing against the current size survives a visit that changes the list, and the Ref keeps
    // the visited child alive if it is removed.
    for (size_t index = 0; index < _children.size(); ++index) {
        if (const Ref<MotionGroupChild> child = _children[index]; child->clip) {
            visit(*child);
        }
    }
}

} // namespace Halberd
