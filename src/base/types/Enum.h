#pragma once

#include "base/Namespaces.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Gives an enumeration its one name table. Write it after the enumeration, in the same namespace:
///
///     enum class GameMode { CAMPAIGN = 1, EVENT = 2 };
///     ENUM_NAMES(GameMode, CAMPAIGN, EVENT)
#define ENUM_NAMES(Enum, ...)                                                                                          \
    [[maybe_unused]] inline const ::Base::EnumTable& DescribeEnum(Enum)                                                \
    {                                                                                                                  \
        using enum Enum;                                                                                               \
        static const ::Base::EnumTable table(#Enum, #__VA_ARGS__, {__VA_ARGS__});                                      \
        return table;                                                                                                  \
    }

namespace Base {

enum class LetterCase
{
    MATCH,
    IGNORE
};

/// The names and values of one enumeration, in the order in which they were listed.
class EnumTable
{
public:
    struct Value
    {
        template <class E>
        Value(E value) : number(static_cast<int64_t>(value))
        {
        }

        int64_t number;
    };

    struct Entry
    {
        std::string_view name;
        int64_t value;
    };

    /// `names` is a literal with commas between the names.
    EnumTable(std::string_view typeName, std::string_view names, std::initializer_list<Value> values);

    /// Views the names, which must outlive it.
    EnumTable(std::string_view typeName, std::vector<Entry> entries) : _typeName(typeName), _entries(std::move(entries))
    {
    }

    std::string_view TypeName() const { return _typeName; }
    const std::vector<Entry>& Entries() const { return _entries; }

    /// Empty for a value that has no name.
    std::string_view FindName(int64_t value) const;
    std::optional<int64_t> FindValue(std::string_view name, LetterCase letterCase = LetterCase::MATCH) const;

    /// The value's name, or its number when it has none.
    std::string ToText(int64_t value) const;

    /// Throws a FormatError that lists the names.
    int64_t Parse(std::string_view name, LetterCase letterCase = LetterCase::MATCH) const;

private:
    std::string_view _typeName;
    std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = requires(E value) { DescribeEnum(value); };

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value)
{
    return DescribeEnum(value).ToText(static_cast<int64_t>(value));
}

template <NamedEnum E>
E ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::MATCH)
{
    return static_cast<E>(DescribeEnum(E()).Parse(name, letterCase));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view name, LetterCase letterCase = LetterCase::MATCH)
{
    const std::optional<int64_t> value = DescribeEnum(E()).FindValue(name, letterCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const EnumTable::Entry& entry : DescribeEnum(E()).Entries()) {
        values.push_back(static_cast<E>(entry.value));
    }
    return values;
}

} // namespace Base
