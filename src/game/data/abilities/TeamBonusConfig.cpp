/*
 * Looks up the bonus's name and tier descriptions by their stored keys on each call; the record
 * keeps no translated copy, so callers get what Localization::Get returns then.
 */
#include "game/data/abilities/TeamBonusConfig.h"

#include "game/data/localization/Localization.h"

namespace Halberd {

std::string TeamBonusConfig::LocalizedBonusName() const
{
    return Localization::Get(locBonusName);
}

std::string TeamBonusConfig::LocalizedT1Description() const
{
    return Localization::Get(locT1Description);
}

std::string TeamBonusConfig::LocalizedT2Description() const
{
    return Localization::Get(locT2Description);
}

std::string TeamBonusConfig::LocalizedT3Description() const
{
    return Localization::Get(locT3Description);
}

} // namespace Halberd
