#pragma once

#include "base/containers/OrderedMap.h"
#include "base/types/Type.h"

#include <array>
#include <string>

namespace Halberd {

/// How far one play of each locomotion clip of an animation set moves the body, in metres of root motion.
struct GraphCheckerDistance
{
    static constexpr char RUN_START[] = "ManStd_ANY_2H_RunStart";
    static constexpr char RUN_CYCLE[] = "ManStd_ANY_2H_Run";
    static constexpr char RUN_END[] = "ManStd_ANY_2H_RunEnd";
    static constexpr char FAST_WALK_SMALL[] = "ManStd_ANY_2H_FastWalkBlend_ShootIdle";
    static constexpr char FAST_WALK_FULL[] = "ManStd_ANY_2H_FastWalk_ShootIdle";
    static constexpr char SLOW_RUN_CYCLE[] = "ManStd_ANY_2H_SlowRun";
    static constexpr char SLOW_RUN_START_FROM_RUN[] = "ManStd_ANY_2H_SlowRunStartFromRun";
    static constexpr char SLOW_RUN_START[] = "ManStd_ANY_2H_SlowRunStart";
    static constexpr char SLOW_RUN_STOP[] = "ManStd_ANY_2H_SlowRunEnd";

    /// The clips whose mean cycle is the walk distance.
    static constexpr std::array<const char*, 12> WALK_ANIMATIONS = {
        "ManStd_ANY_2H_Walk_ShootIdle_F",
        "ManStd_ANY_2H_Walk_ShootIdle_FL",
        "ManStd_ANY_2H_Walk_ShootIdle_L",
        "ManStd_ANY_2H_Walk_ShootIdle_FR",
        "ManStd_ANY_2H_Walk_ShootIdle_BL",
        "ManStd_ANY_2H_Walk_ShootIdle_R",
        "ManStd_ANY_2H_Walk_ShootIdle_B",
        "ManStd_ANY_2H_Walk_ShootIdle_BR",
        "ManStd_ANY_2H_Walk_ShootIdle_BL_RightFoot",
        "ManStd_ANY_2H_Walk_ShootIdle_FR_LeftFoot",
        "ManStd_ANY_2H_Walk_ShootIdle_R_RightFoot",
        "ManStd_ANY_2H_Walk_ShootIdle_L_LeftFoot",
    };

    /// Fills the record from measured clips. A clip that is not measured leaves its field as it was, and is logged;
    /// with no walk clip measured at all, the walk distance stays too.
    void Setup(const OrderedMap<std::string, float>& animationNameDistance);

    static void Describe(TypeBuilder<GraphCheckerDistance>& type);

    float RunStartDistance = 0;
    float RunCycleDistance = 0;
    float RunEndDistance = 0;
    float WalkDistance = 0;
    float FastWalkSmallDistance = 0;
    float FastWalkFullDistance = 0;
    float SlowRunCycleDistance = 0;
    float SlowRunStartFromRunDistance = 0;
    float SlowRunStartDistance = 0;
    float SlowRunStopDistance = 0;
};

} // namespace Halberd
