/*
 * Gives a job access to its sequence, which JobSequence::Run sets before the routine starts.
 */
#include "game/startup/Job.h"

#include "game/startup/JobSequence.h"

namespace Halberd {

const JobSequence& Job::Sequence() const
{
    return *_sequence;
}

} // namespace Halberd
