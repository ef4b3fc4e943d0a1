#pragma once

#include "base/containers/OrderedMap.h"
#include "base/object/Ref.h"

namespace Halberd {
class SoldierConfig;
}

/// The folder of the battle logs, and the names of their members.
namespace Halberd::LogHelper {

inline constexpr char PATH[] = "debug/Logs/";
inline constexpr char ROOT[] = "logs";
inline constexpr char ACTION[] = "action";
inline constexpr char AGENT_NAME[] = "agentName";
inline constexpr char AGENT_TEAM[] = "agentTeam";
inline constexpr char TARGET_NAME[] = "targetName";
inline constexpr char TARGET_TEAM[] = "targetTeam";
inline constexpr char DESCRIPTION[] = "description";
inline constexpr char TIMESTAMP[] = "timestamp";
inline constexpr char CSV_SEPARATOR[] = ";";

using AgentConfigs = OrderedMap<uint32_t, Ref<SoldierConfig>>;

/// The soldier's editor name, with the id behind it for a grunt. Empty when there is no configuration for the id.
std::string GetAgentName(uint32_t id, const AgentConfigs* configs);

/// The member that names the soldier who acts, or else the one who is acted on.
std::string SerializeAgent(uint32_t id, bool isSource, const AgentConfigs* configs);

} // namespace Halberd::LogHelper
