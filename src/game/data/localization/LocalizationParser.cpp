/*
 * Reads localization files into one table, where a later file overrides an earlier one key by key.
 * The flag chooses the reader for every entry: published texts have their escapes resolved and
 * must not be null, while a development entry may come without a text.
 */
#include "game/data/localization/LocalizationParser.h"

#include "base/json/JsonConversions.h"
#include "base/text/Strings.h"
#include "engine/logging/LiveLogger.h"

namespace Halberd::LocalizationParser {
namespace {

std::string ReadPublishedText(const Json& value)
{
    if (value.IsNull()) {
        throw CastError("Expected a text but found null");
    }
    std::string text = ConvertTo<std::string>(value);
    // Most texts hold no escape at all.
    if (!Strings::Contains(text, "\\")) {
        return text;
    }
    // These escapes are still there after the JSON has been parsed, as a backslash and a letter,
    // and each becomes one real character.
    for (const auto& [escape, character] : {std::pair("\\n", "\n"), {"\\r", "\r"}, {"\\t", "\t"}}) {
        text = Strings::Replace(text, escape, character);
    }
    return text;
}

// Gives nothing if "value" is absent or null. Parse still sets the key, so an empty entry also
// hides the text of an earlier file.
std::optional<std::string> ReadDevelopmentText(const Json& entry)
{
    const Json* value = entry.AsObject().Find("value");
    return value && !value->IsNull() ? std::optional(ConvertTo<std::string>(*value)) : std::nullopt;
}

} // namespace

TextTable Parse(const std::vector<std::string>& rawContent, bool isFaUX)
{
    TextTable texts;
    for (const std::string& file : rawContent) {
        // The try surrounds the loop over the keys, so an error halfway keeps the texts set so
        // far, skips the rest of that file and goes on with the next.
        try {
            const Json document = Json::Parse(file);
            for (const auto& [key, value] : document.AsObject()) {
                texts.Set(key, isFaUX ? ReadDevelopmentText(value) : ReadPublishedText(value));
            }
        } catch (const Error& error) {
            LiveLogger::LogError("Loc parser could not parse " + file, error);
        }
    }
    return texts;
}

} // namespace Halberd::LocalizationParser
