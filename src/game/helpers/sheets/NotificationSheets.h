/*
 * Gathers the names for reading notification settings from their sheet and the entries of a
 * received notification. The KEY_PUSH entries are lower case, while most sheet columns start with
 * a capital, so KEY_TITLE and KEY_PUSH_TITLE are not alternatives.
 */
#pragma once

/// The sheet of the notifications, and the entries of a received notification's data.
namespace Halberd::NotificationConfigHelper {

inline constexpr char ROOT[] = "Notification_Define";
inline constexpr char KEY_ID[] = "Notification_Key";
inline constexpr char KEY_FAMILY[] = "Family";
inline constexpr char KEY_MODE[] = "Mode";
inline constexpr char KEY_TITLE[] = "Title_Key";
inline constexpr char KEY_BODY[] = "Body_Key";
inline constexpr char KEY_SOUND[] = "Sound";
inline constexpr char KEY_ICON[] = "Icon";
inline constexpr char KEY_TITLE_LOC[] = "loc_title_key";
inline constexpr char KEY_BODY_LOC[] = "loc_body_key";
// The column's text speaks of cancelling, not of snoozing.
inline constexpr char KEY_SNOOZE_RULE[] = "Cancel_notif";
inline constexpr char KEY_MAX_RANGE_IN_DAYS[] = "Client_Deactivation";
// The word "day" is lower case in this column's name.
inline constexpr char KEY_PER_DAY_LIMIT[] = "Max_Per_day";
inline constexpr char KEY_PUSH_ACTION[] = "action";
inline constexpr char KEY_PUSH_TITLE[] = "title";
inline constexpr char KEY_PUSH_TIME[] = "time";
inline constexpr char KEY_PUSH_BODY[] = "body";
inline constexpr char KEY_PUSH_ICON[] = "icon";
inline constexpr char ENUM_ID[] = "Enum_Id";

} // namespace Halberd::NotificationConfigHelper
