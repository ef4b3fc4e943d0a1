#pragma once

#include "base/object/Handle.h"

namespace Halberd {

class Job;
class JobSequence;

/// How far a run of start-up jobs has come.
struct JobSequenceProgress
{
    Handle<JobSequence> sequence;

    /// 0 to 1.
    float progress = 0;

    /// The job that has just started or finished.
    Handle<Job> activeJob;

    bool operator==(const JobSequenceProgress&) const = default;
};

} // namespace Halberd
