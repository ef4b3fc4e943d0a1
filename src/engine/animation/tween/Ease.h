#pragma once

#include "base/Namespaces.h"

namespace Engine {

enum class Ease
{
    LINEAR,
    IN_QUADRATIC,
    IN_OUT_SINE,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    OUT_QUINTIC,
    IN_EXPONENTIAL,
    OUT_EXPONENTIAL,
    OUT_ELASTIC
};

/// Bends a progress of 0..1. Every ease gives exactly 0 and 1 at the ends; the elastic one overshoots on the way.
float Eased(Ease ease, float progress);

} // namespace Engine
