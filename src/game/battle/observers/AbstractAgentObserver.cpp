/*
 * Builds a record's three classifiers, counting a soldier that is null or not in the BLUE team as
 * RED.
 */
#include "game/battle/observers/AbstractAgentObserver.h"

#include "game/helpers/battle/TeamHelper.h"

namespace Halberd {

std::vector<int> TeamClassifiers(int kind, const Quillon::Agent* soldier)
{
    const bool blue = soldier && soldier->teamName == TeamHelper::BLUE;
    const int team = blue ? LoggerClassifierMask::BLUE : LoggerClassifierMask::RED;
    return {kind, team, kind + team};
}

} // namespace Halberd
