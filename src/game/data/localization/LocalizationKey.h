#pragma once

#include "base/types/ValueCodec.h"
#include "engine/ui/text/TextReadings.h"

#include <string>
#include <string_view>

namespace Halberd {

/// The name of a text, looked up in the current culture whenever the text is asked for. Code writes one as a literal,
/// which the tests check against the registry:
///
///     title->SetText("TITLE_VICTORY"_key.GetReadable(true));
///
/// The returned references last until texts are next loaded. Unlike Localization::Get, a key leaves escaped line breaks
/// as they are, and throws if there is no LocalizationModel.
class LocalizationKey
{
public:
    LocalizationKey() = default;
    explicit LocalizationKey(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    const std::string& Get(bool toUpper = false) const;
    const std::string& ToUpper() const { return Get(true); }
    /// The same, with the recipe that makes it in other languages, for a text to be set from.
    Engine::ReadableText GetReadable(bool toUpper = false) const;

    /// The text with a placeholder, such as "{:PlayerLevel}", filled in. Each of these texts carries its TextRecipe,
    /// and so does a value that the catalogue made, so that the checks read the text in every language.
    Engine::ReadableText Replace(std::string_view oldValue, const Engine::ReadableText& newValue) const;

    /// The text in upper case with a placeholder filled in by a value that keeps its own case, so that a duration in a
    /// heading reads "29j 11h" and not "29J 11H".
    Engine::ReadableText ToUpperReplace(std::string_view oldValue, const Engine::ReadableText& newValue) const;

    /// The text of a count, in the form that the culture gives that count, with "{:Quantity}" filled in: "5 врагов".
    Engine::ReadableText Count(long long count) const;

    operator const std::string&() const { return Get(); }
    bool operator==(const LocalizationKey&) const = default;

private:
    Engine::ReadableText Fill(bool toUpper, std::string_view oldValue, const Engine::ReadableText& newValue) const;

    std::string _key;
};

/// Carries a literal into a template, so that each key is built once.
template <std::size_t SIZE>
struct KeyLiteral
{
    consteval KeyLiteral(const char (&literal)[SIZE]) { std::char_traits<char>::copy(text, literal, SIZE); }

    char text[SIZE];
};

template <KeyLiteral LITERAL>
const LocalizationKey& operator""_key()
{
    static const LocalizationKey KEY(LITERAL.text);
    return KEY;
}

} // namespace Halberd

/// A field of this type is written as the key, and the content check refuses one that has no English text.
template <>
struct Base::ValueCodec<Halberd::LocalizationKey>
{
    static Halberd::LocalizationKey Read(const Json& json) { return Halberd::LocalizationKey(json.AsText()); }
    static Json Write(const Halberd::LocalizationKey& key) { return key.Key(); }
};
