#pragma once

#include "base/object/Object.h"
#include "base/object/Ref.h"
#include "engine/ui/text/TextVariant.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// What a text reads in the languages that are not shown, as the layer that made it knows, for the checks that look
/// at every language while the player sees one. The engine knows no language: a layer above makes these.
class TextReadings : public Object
{
public:
    /// The text in each language that is not shown, where it reads there at all, with what else it may read there,
    /// and no font: the text that shows it chooses that. `shown` is the text as it was set.
    virtual std::vector<TextVariant> Read(std::string_view shown) = 0;
};

/// A text together with what it reads in other languages, as a text is set from: Text::SetText keeps both. A plain
/// string is one without readings, so that a setter that passes a text on to a Text takes either.
struct ReadableText
{
    ReadableText() = default;
    /// From a string, or whatever makes one; a readable text itself is copied or moved whole, readings included.
    template <class T>
        requires std::constructible_from<std::string, T&&> && (!std::same_as<std::remove_cvref_t<T>, ReadableText>)
    ReadableText(T&& text, Ref<TextReadings> readings = nullptr)
        : text(std::forward<T>(text)), readings(std::move(readings))
    {
    }

    std::string text;
    Ref<TextReadings> readings;

    operator const std::string&() const { return text; }
    operator std::string_view() const { return text; }
    bool operator==(std::string_view other) const { return text == other; }
};

/// The readings of texts set as plain strings, where a layer above can tell how some were made by looking at them.
/// Set only while texts are checked in every language.
struct PlainTextReadings
{
    Ref<TextReadings> guess;
};

} // namespace Engine
