/*
 * Formats an extra life as text, with an empty owner name when the owner handle is empty.
 */
#include "game/data/battle/ExtraLife.h"

#include "ai/runtime/agents/Agent.h"
#include "base/text/FormatText.h"

namespace Halberd {

std::string ExtraLife::ToString() const
{
    return FormatText("ExtraLife - Owner : '{0}' - Available : '{1}'", owner ? owner->Name() : "", available);
}

} // namespace Halberd
