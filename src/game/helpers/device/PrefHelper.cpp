/*
 * Fills the key patterns with an id or a message key, and counts in a stored integer. The
 * formatted keys are only returned; IncrementInt is what touches the preferences.
 */
#include "game/helpers/device/PrefHelper.h"

#include "base/math/Scalar.h"
#include "base/text/FormatText.h"
#include "engine/device/Preferences.h"

namespace Halberd::PrefHelper {

std::string FormatAbilityCinematic(std::uint32_t abilityId)
{
    return FormatText(ABILITY_CINEMATIC_TEMPLATE, abilityId);
}

std::string FormatBossCinematic(std::uint32_t soldierId)
{
    return FormatText(BOSS_CINEMATIC_TEMPLATE, soldierId);
}

std::string FormatMOTDViewsCount(std::string_view messageKey)
{
    return FormatText(MOTD_VIEWS_COUNT_TEMPLATE, messageKey);
}

std::string FormatChapterCinematic(std::optional<std::uint32_t> chapterId)
{
    return chapterId ? FormatText(CHAPTER_CINEMATIC_TEMPLATE, *chapterId) : "";
}

void IncrementInt(std::string_view key, int startValue)
{
    Preferences& preferences = Global<Preferences>();
    // With a startValue of 1, successive calls store 1, 2, 3. The start value is not incremented
    // itself, and the largest int wraps round to the smallest.
    preferences.SetInt(key, preferences.HasKey(key) ? Math::WrappingAdd(preferences.GetInt(key), 1) : startValue);
    preferences.Save();
}

} // namespace Halberd::PrefHelper
