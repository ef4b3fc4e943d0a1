#pragma once

#include "base/signals/Signal.h"
#include "framework/tessel/AbstractStateModel.h"

namespace Engine {
class RectTransform;
}

namespace Halberd {

/// The rectangles that the general overlay leaves uncovered, at most MAX_TARGET of them.
class CutoutMaskModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(CutoutMaskModel, AbstractStateModel);

public:
    static constexpr int MAX_TARGET = 10;

    /// False when the list is full. A rectangle registered twice is held twice.
    bool RegisterTarget(Handle<RectTransform> target);

    /// Removes the first occurrence, if any.
    bool WithdrawTarget(Handle<RectTransform> target);

    const std::vector<Handle<RectTransform>>& Targets() const { return _targetList; }

    Signal<> updatedTargets;

private:
    std::vector<Handle<RectTransform>> _targetList;
};

} // namespace Halberd
