#pragma once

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

} // namespace Halberd::LogHelper
