#pragma once

#include "base/Namespaces.h"
#include "base/math/Curve.h"

namespace Halberd {

/// A flash over the whole screen. Times are seconds.
struct CinematicFlashConfig
{
    float flashDelayDuration = 0;
    float flashStayDuration = 0;
    float flashOutDuration = 0;
    Curve flashOutCurve;
};

} // namespace Halberd
