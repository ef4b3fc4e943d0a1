#pragma once

#include "base/object/Delegate.h"

namespace Halberd::TweenHelper {

/// Drops whatever the callback throws, so that a tween runs on when the element that it moves has gone.
template <class Value>
Delegate<void(Value)> WrapTweenCallback(Delegate<void(Value)> callback)
{
    return Delegate<void(Value)>::Unowned([callback = std::move(callback)](Value value) {
        try {
            callback(std::forward<Value>(value));
        } catch (const std::exception&) {
            // Expected, and not worth a line in the log.
        }
    });
}

} // namespace Halberd::TweenHelper
