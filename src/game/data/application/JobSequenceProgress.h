#pragma once

#include "base/object/Handle.h"

namespace Halberd {

/// How far a run of start-up jobs has come. The start-up owns the jobs: the records hold them as objects, and what
/// knows the start-up casts them back.
struct JobSequenceProgress
{
    /// The JobSequence that runs.
    Handle<Object> sequence;

    /// 0 to 1.
    float progress = 0;

    /// The Job that has just started or finished.
    Handle<Object> activeJob;

    bool operator==(const JobSequenceProgress&) const = default;
};

} // namespace Halberd
