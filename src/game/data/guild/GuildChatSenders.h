#pragma once

/// The senders of the guild chat's system entries: the game server writes them into the log and trade buckets, and
/// the game reads them back to word each entry. Clients post the message of the day under SYSTEM_MOTD.
namespace Halberd::GuildChatSenders {

inline constexpr char SYSTEM_PREFIX[] = "SYSTEM_";
inline constexpr char SYSTEM_PROMOTE[] = "SYSTEM_PROMOTE";
inline constexpr char SYSTEM_DEMOTE[] = "SYSTEM_DEMOTE";
inline constexpr char SYSTEM_JOIN[] = "SYSTEM_JOIN";
inline constexpr char SYSTEM_LEAVE[] = "SYSTEM_LEAVE";
inline constexpr char SYSTEM_KICK[] = "SYSTEM_KICK";
inline constexpr char SYSTEM_REQUEST[] = "SYSTEM_REQUEST";
inline constexpr char SYSTEM_REQUEST_COMPLETED[] = "SYSTEM_REQUEST_COMPLETED";
inline constexpr char SYSTEM_MOTD[] = "SYSTEM_MOTD";
inline constexpr char SYSTEM_WAR_ENDED[] = "SYSTEM_WAR_ENDED";
inline constexpr char SYSTEM_ERROR[] = "SYSTEM_ERROR";

} // namespace Halberd::GuildChatSenders
