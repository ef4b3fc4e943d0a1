#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/localization/CultureInfoEx.h"
#include "game/data/localization/TextTable.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Halberd {

/// Remembers how each text that the catalogue gave out was made, by the text made, so that a check can make the same
/// text in every other language: the key, its case, the form of a count, and the placeholders filled and with what. A
/// value that is itself such a text is made again in the other language too. It reads every culture's texts from the
/// same files as the localization service.
///
/// It exists only while texts are checked in every language, as a headless run's TextFitCheck does; the catalogue's
/// ways out record into it then, and cost nothing else.
class LocalizationTrace
{
public:
    /// How a text was made.
    struct Recipe
    {
        std::string key;
        bool toUpper = false;
        /// Escaped line breaks turned into real ones, as Localization::Get does.
        bool isMultiline = false;
        /// A count, whose form each culture chooses, with "{:Quantity}" filled in.
        std::optional<long long> count;
        /// Placeholders, as the text writes them, and the values put in their place, in order.
        std::vector<std::pair<std::string, std::string>> fills;

        bool operator==(const Recipe&) const = default;
    };

    /// The trace while TextFitCheck exists; otherwise null.
    static LocalizationTrace* Find();

    /// The recipe of a text just given out. Each recipe that gave the same text is kept, the newest first: two keys
    /// may read alike in one language, as two "Season ends in {:Timer}", and apart in another.
    void Record(std::string product, Recipe recipe);

    /// The text as the culture would show it, if `shown` is a traced text, a traced text with its placeholders filled,
    /// or traced texts put together with other characters; otherwise none. Where several recipes gave `shown` and make
    /// different texts in the culture, each of those, the latest recipe's first: which of them a text on screen is
    /// cannot be told from its text.
    std::vector<std::string> Rebuild(std::string_view shown, const CultureInfoEx& culture);

    /// Sets a culture's texts in place of those read from the files, as a test does.
    void SetTexts(const CultureInfoEx& culture, TextTable texts);

private:
    using Fills = std::vector<std::pair<std::string, std::string>>;

    /// A traced text with placeholders, which a filled text is matched against: what stands before the first and after
    /// the last, and how much stands between them all.
    struct Pattern
    {
        std::string head;
        std::string tail;
        std::size_t literalLength = 0;
    };

    /// The pattern that gave a text, and the values filled into it.
    struct Match
    {
        std::string pattern;
        Fills fills;
    };

    struct Texts
    {
        TextTable table;
        /// Whether the bundle's files were there to be read.
        bool isWhole = false;
    };

    void Add(std::string product, Recipe recipe);
    const TextTable& TextsOf(const CultureInfoEx& culture);
    std::optional<std::string> Make(const Recipe& recipe, const CultureInfoEx& culture, int depth);
    /// The recipes that could have given `shown`: its own, or those of the pattern that it fills.
    std::vector<Recipe> RecipesOf(std::string_view shown);
    std::optional<std::string> RebuildAt(std::string_view shown, const CultureInfoEx& culture, int depth);
    /// The pattern whose literal parts are the longest among those that could have given `shown`.
    const std::optional<Match>& FindMatch(std::string_view shown);
    std::optional<std::string> RebuildComposed(std::string_view shown, const CultureInfoEx& culture, int depth);
    /// A value put into a text: made again where it is a traced text, else as it is.
    std::string RebuildValue(std::string_view value, const CultureInfoEx& culture, int depth);

    /// By product, the latest first.
    std::unordered_map<std::string, std::vector<Recipe>> _recipes;
    /// In the order recorded, so that the oldest go first once there are too many.
    std::deque<std::string> _order;
    /// The traced texts that hold placeholders.
    OrderedMap<std::string, Pattern> _patterns;
    /// What each text shown lately matched, as it is made again in one language after another; forgotten as patterns
    /// come and go.
    std::unordered_map<std::string, std::optional<Match>> _matches;
    std::unordered_map<std::string, Texts> _texts;
};

} // namespace Halberd
