#pragma once

#include "game/data/battle-logs/AbstractLog.h"

namespace Halberd {

/// Writes the battle's log as one JSON document, which the battle observers dump to a file:
/// { "logs" : [ one object per record ] }. The soldiers' configurations only name the agents and are left out.
namespace LogWriter {

std::string Serialize(const DataClassifier<IEntry>& data);

/// Empty for an entry that is not a record of the battle, and for a soldier's configuration.
std::string SerializeLog(const IEntry& entry, const LogHelper::AgentConfigs& configs);

/// The configuration of each agent that the log names. The first one filed for an agent is kept.
LogHelper::AgentConfigs ConfigsFromData(const DataClassifier<IEntry>& data);

} // namespace LogWriter

} // namespace Halberd
