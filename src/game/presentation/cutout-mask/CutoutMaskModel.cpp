#include "game/presentation/cutout-mask/CutoutMaskModel.h"

#include "base/containers/Lists.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Halberd {

bool CutoutMaskModel::RegisterTarget(Handle<RectTransform> target)
{
    if (Count(_targetList) >= MAX_TARGET) {
        return false;
    }
    _targetList.push_back(target);
    updatedTargets.Execute();
    return true;
}

bool CutoutMaskModel::WithdrawTarget(Handle<RectTransform> target)
{
    RemoveFirst(_targetList, target);
    updatedTargets.Execute();
    return true;
}

} // namespace Halberd
