#pragma once

#include "framework/tessel/AbstractStateModel.h"
#include "game/data/animation/AnimatorInfo.h"

namespace Halberd {

/// The names of the states of the soldiers' animator. It becomes READY once they are loaded.
class AnimatorInfoModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(AnimatorInfoModel, AbstractStateModel);

public:
    AnimatorInfo manStdArdAnimatorInfo;
};

} // namespace Halberd
