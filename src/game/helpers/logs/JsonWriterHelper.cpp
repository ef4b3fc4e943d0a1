/*
 * Builds JSON text by appending to the caller's string. CreateRawLine is the core: it writes the
 * key, the separator, ready-made value text and the ending, and the line, object and array writers
 * pass their text through it. Values given as text go in unchecked, so the caller must supply
 * valid JSON and mark the last member.
 */
#include "game/helpers/logs/JsonWriterHelper.h"

#include "base/json/JsonConversions.h"
#include "base/text/Strings.h"

#include <fmt/format.h>

namespace Halberd::JsonWriterHelper {
namespace {

constexpr char KEY_VALUE_SEPARATOR[] = " : ";

std::string_view Ending(bool lastLine)
{
    return lastLine ? "" : ",\n";
}

} // namespace

void CreateRawLine(std::string_view key, std::string_view valueText, std::string& builder, bool lastLine)
{
    // Passing the key through Json gives it quotes and escapes.
    builder += Json(key).ToText() + KEY_VALUE_SEPARATOR;
    builder += valueText;
    builder += Ending(lastLine);
}

void CreateLine(std::string_view key, const Json& value, std::string& builder, bool lastLine)
{
    // Numbers take their text from ConvertTo, other values from the JSON writer.
    CreateRawLine(key, value.IsNumber() ? ConvertTo<std::string>(value) : value.ToText(), builder, lastLine);
}

void CreateObject(std::string_view key, std::string_view members, std::string& builder, bool lastLine)
{
    // Doubled braces are how fmt writes a single literal one.
    const std::string object = fmt::format("{{\n{}\n}}", members);
    if (key.empty()) {
        builder.append(object).append(Ending(lastLine));
    } else {
        CreateRawLine(key, object, builder, lastLine);
    }
}

void CreateArray(std::string_view key, const std::vector<std::string>& items, std::string& builder, bool lastLine)
{
    CreateRawLine(key, items.empty() ? "[\n]" : "[\n" + Strings::Join(items, ",\n") + "\n]", builder, lastLine);
}

std::string CopyObjectFromJson(std::string_view key, std::string_view jsonText, std::string_view childKey,
                               bool lastLine)
{
    const std::string heading = key.empty() ? "" : Json(key).ToText() + ": ";
    // The ending follows on a line of its own, so the comma stands below the copied value.
    return fmt::format("{}\n{}\n{}", heading, Json::Parse(jsonText).At(childKey).ToIndentedText(), Ending(lastLine));
}

std::string FormatSerializedConfig(std::string_view serializedConfig)
{
    return Json::Parse(serializedConfig).ToIndentedText();
}

std::string FormattedString(const JSON& json)
{
    std::string text = "[\n";
    for (const auto& [name, value] : json.Fields()) {
        text += name + KEY_VALUE_SEPARATOR + json.ToString(name) + "\n";
    }
    return text + "]\n";
}

} // namespace Halberd::JsonWriterHelper
