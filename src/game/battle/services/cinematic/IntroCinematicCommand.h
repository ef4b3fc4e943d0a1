#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// How far the intro's main animation has played: 1 or more ends the intro.
struct IntroCinematicCommand : Command
{
    /// Progress reports equal within the float tolerance wait in the queue once.
    bool operator==(const IntroCinematicCommand& other) const;

    float normalizedProgressionTime = 0;
};

} // namespace Halberd
