#pragma once

#include "base/object/Delegate.h"

#include <vector>

namespace Engine {

/// Puts destruction off to the end of the frame, and keeps the memory of whatever is destroyed until then. That is
/// why a hook may destroy anything, its own caller included.
class Graveyard
{
public:
    /// Calls `destroy` at the end of the frame, unless its receiver is gone by then.
    void Condemn(Action destroy) { _condemned.push_back(std::move(destroy)); }
    void Bury(Ref<Object> object) { _buried.push_back(std::move(object)); }

    void EndFrame();

private:
    std::vector<Action> _condemned;
    std::vector<Ref<Object>> _buried;
};

} // namespace Engine
