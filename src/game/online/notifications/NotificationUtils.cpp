#include "game/online/notifications/NotificationUtils.h"

#include "base/Error.h"

#include <charconv>
#include <fmt/format.h>
#include <limits>

namespace Halberd::NotificationUtils {
namespace {

constexpr std::string_view VALUE_STARTS = "{[\"0123456789-nft";

std::string ArrayToJson(const Json::Array& list);

std::string ValueToJson(const Json& value)
{
    if (value.IsNull()) {
        return "null";
    }
    if (value.IsText()) {
        return "\"" + value.AsText() + "\"";
    }
    if (value.IsObject()) {
        return *DictionaryToJson(value.AsObject());
    }
    if (value.IsArray()) {
        return ArrayToJson(value.AsArray());
    }
    if (value.IsBool()) {
        return value.AsBool() ? "true" : "false";
    }
    if (value.IsInteger()) {
        return std::to_string(value.AsInt64());
    }
    return fmt::format("{}", value.AsDouble());
}

std::string ArrayToJson(const Json::Array& list)
{
    std::string text = "[";
    for (size_t index = 0; index < list.size(); ++index) {
        text += (index > 0 ? "," : "") + ValueToJson(list[index]);
    }
    return text + "]";
}

/// One value read, and whether an empty text has ended the reading of the text that holds it.
struct Entry
{
    Json value;
    bool endsText = false;
};

size_t FindValueStart(std::string_view data, size_t from, size_t end)
{
    const size_t found = data.find_first_of(VALUE_STARTS, from);
    return found < end ? found : std::string_view::npos;
}

/// The index of the bracket that closes the one at `open`, counting as it goes; quotes are not looked at.
size_t FindClosing(std::string_view data, size_t open, char opening, char closing)
{
    int depth = 0;
    for (size_t index = open; index < data.size(); ++index) {
        depth += data[index] == opening ? 1 : 0;
        depth -= data[index] == closing ? 1 : 0;
        if (depth == 0) {
            return index;
        }
    }
    return std::string_view::npos;
}

Json::Members ParseTable(std::string_view data);
Entry ParseEntry(std::string_view data, size_t& index);

Entry ParseList(std::string_view data, size_t& index)
{
    const size_t closing = FindClosing(data, index, '[', ']');
    if (closing == std::string_view::npos) {
        index = data.size();
        return {};
    }
    Json::Array list;
    size_t next = index + 1;
    while ((next = FindValueStart(data, next, closing)) != std::string_view::npos) {
        const size_t start = next;
        Entry element = ParseEntry(data, next);
        if (element.endsText) {
            index = data.size();
            return {Json(std::move(list)), true};
        }
        if (next == start) {
            // A word that is not a value: it is passed over, so that the same place is never read twice.
            while (next < closing && std::isalpha(static_cast<unsigned char>(data[next]))) {
                ++next;
            }
        }
        if (!element.value.IsNull()) {
            list.push_back(std::move(element.value));
        }
    }
    index = closing + 1;
    return {Json(std::move(list))};
}

Entry ParseNumber(std::string_view data, size_t& index)
{
    const size_t end = data.find_first_not_of("0123456789.-", index);
    const std::string_view run = data.substr(index, end - index);
    index = end == std::string_view::npos ? data.size() : end;
    const char* last = run.data() + run.size();
    if (run.find('.') != std::string_view::npos) {
        double number = 0;
        const auto [stop, error] = std::from_chars(run.data(), last, number);
        if (error != std::errc() || stop != last) {
            throw FormatError("The notification's data holds a malformed number: " + std::string(run));
        }
        return {Json(number)};
    }
    int32_t number = 0;
    const auto [stop, error] = std::from_chars(run.data(), last, number);
    if (error != std::errc() || stop != last) {
        throw FormatError("The notification's data holds no 32-bit integer: " + std::string(run));
    }
    return {Json(number)};
}

Entry ParseWord(std::string_view data, size_t& index)
{
    for (const auto& [word, value] :
         {std::pair<std::string_view, Json>{"true", true}, std::pair<std::string_view, Json>{"false", false},
          std::pair<std::string_view, Json>{"null", nullptr}}) {
        if (data.substr(index, word.size()) == word) {
            index += word.size();
            return {value};
        }
    }
    return {};
}

Entry ParseEntry(std::string_view data, size_t& index)
{
    const char first = data[index];
    if (first == '{') {
        const size_t closing = FindClosing(data, index, '{', '}');
        if (closing == std::string_view::npos) {
            index = data.size();
            return {};
        }
        Json table = ParseTable(data.substr(index, closing - index + 1));
        index = closing + 1;
        return {std::move(table)};
    }
    if (first == '[') {
        return ParseList(data, index);
    }
    if (first == '"') {
        const size_t closing = data.find('"', index + 1);
        if (closing == std::string_view::npos) {
            index = data.size();
            return {};
        }
        std::string text(data.substr(index + 1, closing - index - 1));
        index = closing + 1;
        const bool isEmpty = text.empty();
        return {Json(std::move(text)), isEmpty};
    }
    if (first == 't' || first == 'f' || first == 'n') {
        return ParseWord(data, index);
    }
    if (first == '-' || std::isdigit(static_cast<unsigned char>(first))) {
        return ParseNumber(data, index);
    }
    return {};
}

Json::Members ParseTable(std::string_view data)
{
    Json::Members table;
    if (data.size() < 2 || data.front() != '{' || data.back() != '}') {
        return table;
    }
    size_t index = 1;
    while (true) {
        const size_t keyStart = data.find('"', index);
        if (keyStart == std::string_view::npos) {
            return table;
        }
        const size_t keyEnd = data.find('"', keyStart + 1);
        if (keyEnd == std::string_view::npos) {
            return table;
        }
        std::string key(data.substr(keyStart + 1, keyEnd - keyStart - 1));
        index = keyEnd + 1;
        if (key.empty()) {
            continue;
        }
        index = FindValueStart(data, index, data.size());
        if (index == std::string_view::npos) {
            return table;
        }
        Entry entry = ParseEntry(data, index);
        if (table.Contains(key)) {
            throw FormatError("The notification's data gives the key " + key + " twice");
        }
        table.Add(std::move(key), std::move(entry.value));
        if (entry.endsText) {
            return table;
        }
    }
}

} // namespace

std::optional<std::string> DictionaryToJson(const std::optional<Json::Members>& dic)
{
    if (!dic) {
        return std::nullopt;
    }
    std::string text = "{";
    bool isFirst = true;
    for (const auto& [key, value] : *dic) {
        text += (isFirst ? "\"" : ",\"") + key + "\":" + ValueToJson(value);
        isFirst = false;
    }
    return text + "}";
}

std::optional<Json::Members> JSONtoDictionary(const std::optional<std::string>& data)
{
    if (!data) {
        return std::nullopt;
    }
    return ParseTable(*data);
}

} // namespace Halberd::NotificationUtils
