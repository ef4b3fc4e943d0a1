#pragma once

#include "base/json/JsonView.h"
#include "base/text/Numbers.h"

/// Writes JSON member by member, in the fixed layout of the battle logs. Unless it is the `lastLine`, a member ends
/// with a comma and a line break.
namespace Halberd::JsonWriterHelper {

/// `valueText` is JSON text.
void CreateRawLine(std::string_view key, std::string_view valueText, std::string& builder, bool lastLine = false);

/// For a text, a number or a bool.
void CreateLine(std::string_view key, const Json& value, std::string& builder, bool lastLine = false);

/// A float has 7 digits, where a double has 15.
void CreateLine(std::string_view key, std::same_as<float> auto value, std::string& builder, bool lastLine = false)
{
    CreateRawLine(key, Numbers::ToText(value), builder, lastLine);
}

/// `members` is JSON text. An empty key writes the object alone.
void CreateObject(std::string_view key, std::string_view members, std::string& builder, bool lastLine = false);

/// Each item is JSON text, and gets a line of its own.
void CreateArray(std::string_view key, const std::vector<std::string>& items, std::string& builder,
                 bool lastLine = false);

/// One member of a document, indented, under a new key or none. Throws if the document lacks it.
std::string CopyObjectFromJson(std::string_view key, std::string_view jsonText, std::string_view childKey,
                               bool lastLine = false);

/// The document, indented.
std::string FormatSerializedConfig(std::string_view serializedConfig);

/// The top-level members, one to a line, for reading in a log.
std::string FormattedString(const JSON& json);

} // namespace Halberd::JsonWriterHelper
