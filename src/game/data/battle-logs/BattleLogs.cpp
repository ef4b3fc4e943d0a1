/*
 * Words the individual kinds of battle record. Description gives the sentence that AbstractLog
 * puts into JSON and EditorLog, and CsvFields gives the columns that ToCSV appends after the four
 * common ones. The order within CsvFields is thus the column order of the output.
 */
#include "game/data/battle-logs/BattleLogs.h"

#include "base/text/FormatText.h"
#include "base/text/Numbers.h"
#include "game/data/orders/OrderConfig.h"

namespace Halberd {

std::string AbilityLog::Description() const
{
    return btName + " state is " + EnumName(state);
}

std::vector<std::string> AbilityLog::CsvFields() const
{
    return {EnumName(state)};
}

std::string BuffLog::Description() const
{
    return "new buff with id " + std::to_string(buffId);
}

std::vector<std::string> BuffLog::CsvFields() const
{
    return {std::to_string(buffId)};
}

std::string BuffDebugLog::Description() const
{
    return FormatText("{0} applied to {1} for a duration of {2}", modifier, EnumName(statId), duration);
}

std::vector<std::string> BuffDebugLog::CsvFields() const
{
    // The stat goes out as its number here but by name in Description, so renumbering the enum
    // changes the CSV.
    return {std::to_string(static_cast<int>(statId)), Numbers::ToText(modifier), Numbers::ToText(duration)};
}

std::string StatusLog::Description() const
{
    // The sentence shows two decimals, 1.5 as "1.50"; the CSV column goes through Numbers::ToText
    // instead.
    return FormatText("{0} status added for {1:0.00}", EnumName(status), duration);
}

std::vector<std::string> StatusLog::CsvFields() const
{
    return {EnumName(status), Numbers::ToText(duration)};
}

std::string OrderStateChangedLog::Description() const
{
    // Needs a config, which is dereferenced without a check.
    return config->name + " changed state for " + EnumName(state);
}

std::string HealthChangeLog::Description() const
{
    // The sentence stops after "from " and names no agent.
    return FormatText("Took {0:0.00} health from ", healthChange);
}

std::vector<std::string> HealthChangeLog::CsvFields() const
{
    return {Numbers::ToText(healthChange)};
}

std::string HealthChangeDebugLog::Description() const
{
    return FormatText("took {0:0.00} {1}(current:{2:0.00} ) from ", healthChange, EnumName(damageType), currentHealth);
}

std::vector<std::string> HealthChangeDebugLog::CsvFields() const
{
    // The current health appears in the sentence alone and has no column.
    return {Numbers::ToText(healthChange), EnumName(damageType)};
}

} // namespace Halberd
