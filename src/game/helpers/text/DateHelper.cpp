/*
 * Joins the event-type prefix and the weekday's full name in capitals to form a text key.
 */
#include "game/helpers/text/DateHelper.h"

#include "base/text/Unicode.h"
#include "game/helpers/text/LocalizationHelper.h"

namespace Halberd::DateHelper {

std::string GetDayOfTheWeekName(DateTime date)
{
    return LocalizationHelper::EVENT_TYPE_NAME + Unicode::ToUpper(date.Format("dddd"));
}

} // namespace Halberd::DateHelper
