/*
 * Chooses text keys, fills the pattern for labelled values and scans raw texts for line breaks and
 * placeholders.
 */
#include "game/helpers/text/LocalizationHelper.h"

#include "base/Namespaces.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "base/text/Utf8.h"
#include "game/data/localization/LocalizationKey.h"

#include <algorithm>

namespace Halberd::LocalizationHelper {

constexpr int HOURS_PER_DAY = 24;
constexpr int HOURS_PER_WEEK = 7 * HOURS_PER_DAY;

// A period of 0 or less means never, 1 to 23 hours gives the hourly text, 24 to 167 the daily one,
// and 168 or more the weekly one.
std::string GetStoreFrequencyKey(int refreshValue)
{
    if (refreshValue <= 0) {
        return "STORE_OFFER_REFRESH_NEVER";
    }
    if (refreshValue < HOURS_PER_DAY) {
        return "STORE_OFFER_REFRESH_PER_HOUR";
    }
    return refreshValue < HOURS_PER_WEEK ? "STORE_OFFER_REFRESH_PER_DAY" : "STORE_OFFER_REFRESH_PER_WEEK";
}

std::string WithLabel(std::string_view label, std::string_view value)
{
    const std::string withValue = "LABELLED_VALUE"_key.Replace(VALUE, value);
    return Strings::Replace(withValue, LABEL, label);
}

std::string ConvertToMultiline(std::string_view rawText)
{
    std::string text;
    text.reserve(rawText.size());
    while (!rawText.empty()) {
        if (rawText.starts_with("\\n") || rawText.starts_with("\\N")) {
            text += '\n';
            // The search starts at 2, past the backslash and the letter. If only spaces are left
            // it finds nothing, and the minimum then drops the rest of the text.
            rawText.remove_prefix(std::min(rawText.find_first_not_of(' ', 2), rawText.size()));
        } else {
            text += rawText.front();
            rawText.remove_prefix(1);
        }
    }
    return text;
}

std::vector<std::string> FindArgumentNames(std::string_view text)
{
    const auto isWordCharacter = [](char32_t character) {
        return character == U'_' || Unicode::IsLetterOrDigit(character);
    };

    std::vector<std::string> names;
    for (std::size_t open = text.find("{:"); open != std::string_view::npos; open = text.find("{:")) {
        // Only the opening is removed, so the next search also looks inside a rejected name: "{:a
        // {:B}" still gives "B".
        text.remove_prefix(open + 2);
        const std::size_t close = text.find('}');
        const std::string_view name = text.substr(0, close);
        // A placeholder is left out if it is never closed or if its name holds anything but
        // letters, digits and underscores, as "{:Item Name}" does with its space.
        if (close != std::string_view::npos && std::ranges::all_of(Utf8::Decode(name), isWordCharacter)) {
            names.emplace_back(name);
        }
    }
    return names;
}

} // namespace Halberd::LocalizationHelper
