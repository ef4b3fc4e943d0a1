#pragma once

#include "base/containers/OrderedMap.h"
#include "base/json/Json.h"
#include "base/time/DateTime.h"
#include "server/Namespace.h"

#include <string>

namespace GameServer {

/// A time as answers give it.
std::string ToUtcText(DateTime time);
Json ToUtcTexts(const OrderedMap<uint32_t, DateTime>& timesById);

} // namespace GameServer
