/*
 * Turns the notification JSON into configs in two steps. A converting reader first fills plain
 * rows through the `Describe` functions, then `Parse` checks each row and builds the typed config
 * from it. Text is matched to enums only in the second step, so one bad row costs a log entry and
 * not the whole file. The caller's map is added to and not cleared first.
 */
#include "game/data/notifications/NotificationParser.h"

#include "engine/logging/LiveLogger.h"
#include "framework/data/ConvertingReader.h"
#include "game/helpers/sheets/NotificationSheets.h"

#include <fmt/format.h>

namespace Halberd::NotificationParser {
namespace {

// Mode and family stay text here, so that `Parse` can quote the raw words when they match no enum
// value.
struct NotificationRow
{
    static void Describe(TypeBuilder<NotificationRow>& type)
    {
        type.Field(NotificationConfigHelper::KEY_ID, &NotificationRow::id);
        type.Field(NotificationConfigHelper::KEY_FAMILY, &NotificationRow::family);
        type.Field(NotificationConfigHelper::KEY_MODE, &NotificationRow::mode);
        type.Field(NotificationConfigHelper::KEY_TITLE_LOC, &NotificationRow::title);
        type.Field(NotificationConfigHelper::KEY_BODY_LOC, &NotificationRow::body);
        type.Field(NotificationConfigHelper::KEY_SOUND, &NotificationRow::sound);
        type.Field(NotificationConfigHelper::KEY_ICON, &NotificationRow::icon);
        type.Field(NotificationConfigHelper::KEY_SNOOZE_RULE, &NotificationRow::snoozeRule);
        type.Field(NotificationConfigHelper::KEY_MAX_RANGE_IN_DAYS, &NotificationRow::maxRangeInDays);
        type.Field(NotificationConfigHelper::KEY_PER_DAY_LIMIT, &NotificationRow::perDayLimit);
    }

    int id = 0;
    std::string family;
    std::string mode;
    std::string title;
    std::string body;
    std::string sound;
    std::string icon;
    int snoozeRule = 0;
    int maxRangeInDays = 0;
    int perDayLimit = 0;
};

struct NotificationFile
{
    static void Describe(TypeBuilder<NotificationFile>& type)
    {
        type.Field(NotificationConfigHelper::ROOT, &NotificationFile::rows);
    }

    std::vector<NotificationRow> rows;
};

} // namespace

void Parse(std::string_view json, OrderedMap<NotificationType, NotificationConfig>& configs)
{
    const auto file = ConvertingReader().Read<NotificationFile>(Json::Parse(json));
    for (const NotificationRow& row : file.rows) {
        const auto mode = TryParseEnum<NotificationMode>(row.mode, LetterCase::IGNORE);
        // Remote rows leave before the family is checked, so an unknown family in one of them is
        // not reported. An unknown mode gives an empty result, which is not equal to REMOTE and so
        // goes on to the error below.
        if (mode == NotificationMode::REMOTE) {
            continue;
        }
        const auto family = TryParseEnum<NotificationFamily>(row.family, LetterCase::IGNORE);
        if (!mode || !family) {
            LiveLogger::LogError(
                fmt::format("Notification {} has an unknown mode or family: '{}', '{}'", row.id, row.mode, row.family));
            continue;
        }

        // Only a snooze rule of 1 sets `cancelOnSnoozeZone`; 0 and 2 both give false.
        const NotificationConfig config{
            .id = static_cast<NotificationType>(row.id),
            .family = *family,
            .mode = *mode,
            .title = row.title,
            .body = row.body,
            .sound = row.sound,
            .icon = row.icon,
            .cancelOnSnoozeZone = row.snoozeRule == 1,
            .maxRangeInDays = row.maxRangeInDays,
            .perDaysLimit = row.perDayLimit,
        };
        // A later row with the same id replaces the earlier one.
        configs.Set(config.id, config);
    }
}

} // namespace Halberd::NotificationParser
