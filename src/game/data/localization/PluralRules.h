#pragma once

#include "game/data/localization/CultureInfoEx.h"

#include <span>
#include <string_view>

namespace Halberd::PluralRules {

/// The forms that a count's text takes, as the texts name them. Each culture uses a few of them.
inline constexpr std::string_view ONE = "one";
inline constexpr std::string_view FEW = "few";
inline constexpr std::string_view MANY = "many";
inline constexpr std::string_view OTHER = "other";

/// The forms that a culture's texts of counts must give.
std::span<const std::string_view> FormsOf(const CultureInfoEx& culture);

/// The form in which a culture writes the word that follows `count`: Russian says "1 враг", "2 врага", "5 врагов".
std::string_view FormFor(const CultureInfoEx& culture, long long count);

/// The key under which the texts keep one form of a count's text: "ENEMY_COUNT#few".
std::string FormKey(std::string_view key, std::string_view form);

} // namespace Halberd::PluralRules
