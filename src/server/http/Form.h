#pragma once

#include "base/containers/OrderedMap.h"
#include "base/text/Numbers.h"
#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"

namespace GameServer {

/// The fields of a posted form, as the game's client writes them: the one reading of what comes from outside. Whatever
/// is missing, is not a T, lies outside its range or is not text throws a RequestError, before anything is worked out
/// from it or stored.
class Form
{
public:
    Form() = default;

    /// Refuses a field whose name or value is not text.
    explicit Form(HttpFields fields);

    static Form Decode(std::string_view body);

    /// Valid UTF-8 without control characters; `mayBreakLines` lets tabs and line breaks through.
    static bool IsText(std::string_view text, bool mayBreakLines = true);

    /// Whether Name takes the text.
    static bool IsName(std::string_view text);

    /// A name as it is kept: without the blanks at either end (Unicode::TrimBlanks), so that one which shows nothing is
    /// empty.
    static std::string Trimmed(std::string_view name);

    bool Contains(std::string_view name) const;

    /// May hold tabs and line breaks, as a description or a mail does.
    const std::string& Text(std::string_view name) const;

    /// A text of one line, as a code or a token is.
    const std::string& Line(std::string_view name) const;

    /// A name that other players are shown, a player's or a guild's: a line of which every character shows
    /// (Unicode::ShowsEveryCharacter), Trimmed. A mark that would turn the text around it, or hide in it, is refused as
    /// a control character is; a name of blanks alone comes back empty, for the route to refuse as it refuses no name.
    std::string Name(std::string_view name) const;

    template <class T>
    T Get(std::string_view name) const
    {
        return Parse<T>(Text(name), name);
    }

    /// A whole number within [least, most].
    template <std::integral T>
    T Get(std::string_view name, T least, T most) const
    {
        const T value = Get<T>(name);
        if (value < least || value > most) {
            Refuse(name, "out of range");
        }
        return value;
    }

    /// The fields "name[]", of which there may be none.
    std::vector<uint32_t> Ids(std::string_view name) const;

    /// The texts of the fields "name[...]", in the order of the form.
    std::vector<std::string> Texts(std::string_view name) const;

    /// The fields "name[key]", of which there may be none.
    template <class Key, class Value>
    OrderedMap<Key, Value> Map(std::string_view name) const
    {
        OrderedMap<Key, Value> map;
        for (const auto& [key, value] : Elements(name)) {
            map.Set(Parse<Key>(key, name), Parse<Value>(value, name));
        }
        return map;
    }

private:
    template <class T>
    static T Parse(std::string_view text, std::string_view name)
    {
        const std::optional<T> value = Numbers::TryParse<T>(text);
        if (!value) {
            Refuse(name, "malformed");
        }
        return *value;
    }

    [[noreturn]] static void Refuse(std::string_view name, std::string_view reason);

    /// The fields "name[...]", each named by what stands in its brackets.
    HttpFields Elements(std::string_view name) const;

    HttpFields _fields;
};

} // namespace GameServer
