/*
 * Picks a family of plural rules from a culture's two-letter language, and lets that family decide
 * both which forms its texts must give and which of them one count takes, so the two switches have
 * to agree.
 */
#include "game/data/localization/PluralRules.h"

#include <array>

namespace Halberd::PluralRules {
namespace {

enum class Family
{
    OneOther,
    ZeroOneOther,
    Slavic,
    OtherOnly
};

constexpr std::array ONE_OTHER{ONE, OTHER};
constexpr std::array SLAVIC{ONE, FEW, MANY};
constexpr std::array OTHER_ONLY{OTHER};

Family FamilyOf(const CultureInfoEx& culture)
{
    const std::string_view language = culture.twoLetterLanguageName;
    if (language == "fr") {
        return Family::ZeroOneOther;
    }
    if (language == "ru") {
        return Family::Slavic;
    }
    if (language == "ja" || language == "ko" || language == "zh") {
        return Family::OtherOnly;
    }
    return Family::OneOther;
}

std::string_view SlavicFormFor(long long count)
{
    const long long units = count % 10;
    const long long tens = count % 100;
    // The last two digits overrule the last one for the teens: 21 gives ONE and 22 gives FEW, but
    // 11, 12 and 111 all end in MANY.
    if (units == 1 && tens != 11) {
        return ONE;
    }
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) {
        return FEW;
    }
    return MANY;
}

} // namespace

std::span<const std::string_view> FormsOf(const CultureInfoEx& culture)
{
    switch (FamilyOf(culture)) {
    case Family::Slavic:
        return SLAVIC;
    case Family::OtherOnly:
        return OTHER_ONLY;
    // ZeroOneOther lands here too: it differs from OneOther in which counts take ONE, not in the
    // forms it uses.
    default:
        return ONE_OTHER;
    }
}

std::string_view FormFor(const CultureInfoEx& culture, long long count)
{
    // Counts are of things, so a negative one reads as its size.
    const long long size = count < 0 ? -count : count;
    switch (FamilyOf(culture)) {
    case Family::ZeroOneOther:
        // Zero goes with one here: 0 gives ONE, where the OneOther family gives OTHER.
        return size <= 1 ? ONE : OTHER;
    case Family::Slavic:
        return SlavicFormFor(size);
    case Family::OtherOnly:
        return OTHER;
    case Family::OneOther:
        return size == 1 ? ONE : OTHER;
    }
    return OTHER;
}

std::string FormKey(std::string_view key, std::string_view form)
{
    return std::string(key) + "#" + std::string(form);
}

} // namespace Halberd::PluralRules
