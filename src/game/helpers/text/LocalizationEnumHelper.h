/*
 * Declares the table that leads from a guild rank to its name's text key.
 */
#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/guild/GuildRank.h"
#include "game/data/localization/LocalizationKey.h"

namespace Halberd::LocalizationEnumHelper {

const OrderedMap<GuildRank, LocalizationKey>& GuildRankEnumToKey();

} // namespace Halberd::LocalizationEnumHelper
