/*
 * Starts a collection moving at once by setting _isPlaying itself, where a plain tween waits for
 * OnUpdate to do so.
 */
#include "game/kit/motion/AbstractMotionClipCollection.h"

namespace Halberd {

void AbstractMotionClipCollection::Play(bool)
{
    if (!_isPlaying) {
        SetEnabled(true);
        _isPlaying = true;
        ResetClip(_isPlayingForward);
    }
    if (_stepValue == 0) {
        TriggerCallback(MotionCallBackType::BEGIN_FORWARD);
    }
}

} // namespace Halberd
