#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/notifications/NotificationConfig.h"

namespace Halberd::NotificationParser {

/// Adds the file's local notifications. A row of an unknown mode or family is reported and left out.
void Parse(std::string_view json, OrderedMap<NotificationType, NotificationConfig>& configs);

} // namespace Halberd::NotificationParser
